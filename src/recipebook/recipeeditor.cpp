/*
 * Carries a change from the store to the screen's lists and then to the database file. After a
 * question to the user, a command alters the record at the store's current index, refreshes the
 * lists and the counter, and saves last. Recipes already appended by an import join at the
 * refresh.
 */
#include "recipeeditor.h"

#include "common/messagebox.h"
#include "recipebooktexts.h"
#include "store/databasetarget.h"

namespace brodelia {

namespace texts = recipebooktexts;

void RecipeEditor::registerRecipe() {
    RecipeStore& store = m_display.store();
    if (store.recipeCount >= kTablePositions) {
        m_box.ask(texts::kTableFullPrompt, texts::kRegisterTitle, MessageButtons::Ok,
                  MessageIcon::Exclamation);
        return;
    }
    if (!confirmed(texts::kRegisterPrompt, texts::kRegisterTitle)) return;
    // Index and count move before storing, since storeRecord writes to the current index: with 125
    // recipes both become 126.
    store.currentIndex = qint16(store.recipeCount + 1);
    store.recipeCount = store.currentIndex;
    m_display.storeRecord();
    // The record must be stored by now: the moved position can run the change handler, which reads
    // the record back into the boxes.
    m_display.refreshCounter();
    m_display.screen().resultList.clear();
    rebuildNameList();
    saveDatabase();
}

void RecipeEditor::updateRecipe() {
    const RecipeStore& store = m_display.store();
    if (!confirmed(texts::kUpdatePrompt, texts::kUpdateTitle)) return;
    if (store.currentIndex != 0) m_display.storeRecord();
    rebuildNameList();
    m_display.screen().resultList.clear();
    m_display.refreshCounter();
    saveDatabase();
}

void RecipeEditor::deleteRecipe() {
    RecipeStore& store = m_display.store();
    if (!confirmed(texts::kDeletePrompt, texts::kDeleteTitle)) return;
    if (store.currentIndex == 0) return;
    if (store.currentIndex == store.recipeCount) {
        // Deleting 5 of 5 makes 4 current; deleting the only recipe leaves index 0, so showRecord
        // keeps the boxes as they are.
        --store.currentIndex;
    } else {
        // Ascending order moves each record before its place is overwritten: deleting 3 of 5
        // copies 4 to 3, then 5 to 4.
        for (int p = store.currentIndex; p <= store.recipeCount - 1; ++p) {
            store.table.copyRecord(p + 1, p);
        }
    }
    --store.recipeCount;
    m_display.showRecord();
    rebuildNameList();
    m_display.screen().resultList.clear();
    m_display.refreshCounter();
    saveDatabase();
}

void RecipeEditor::recipesAppended() {
    rebuildNameList();
    m_display.screen().resultList.clear();
    m_display.refreshCounter();
    saveDatabase();
}

void RecipeEditor::rebuildNameList() {
    const RecipeStore& store = m_display.store();
    QStringList names;
    names.reserve(store.recipeCount);
    for (int p = 1; p <= store.recipeCount; ++p) {
        names.append(store.table.readField(p, RecipeField::Name));
    }
    m_display.screen().nameList.setAll(std::move(names));
}

bool RecipeEditor::confirmed(const QString& prompt, const QString& title) {
    // An answer other than No counts as consent.
    return m_box.ask(prompt, title, MessageButtons::YesNo, MessageIcon::None) != MessageAnswer::No;
}

void RecipeEditor::saveDatabase() {
    // WriteFailed is not acted on: the change stays in memory either way.
    m_database.save(m_display.store(), m_box);
}

}  // namespace brodelia

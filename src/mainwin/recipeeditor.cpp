/*
 * Carries out the three commands that change the recipe table. Each asks first, then edits the
 * store, and only afterwards rebuilds the name list and refreshes the counter, because both are
 * derived from the changed table. Saving comes last, so the file gets the finished state.
 */
#include "recipeeditor.h"

#include "common/messagebox.h"
#include "cookmaintexts.h"
#include "recipescreen.h"
#include "recorddisplay.h"
#include "store/databasetarget.h"

namespace brodelia {

namespace texts = cookmaintexts;

void RecipeEditor::RegisterRecipe() {
    if (m_store.RecipeCount >= kTablePositions) {
        m_box.ask(QString::fromUtf16(texts::kTableFullPrompt),
                  QString::fromUtf16(texts::kRegisterTitle), MessageButtons::Ok,
                  MessageIcon::Exclamation);
        return;
    }
    if (!confirmed(texts::kRegisterPrompt, texts::kRegisterTitle)) return;
    // StoreRecord writes to the record at CurrentIndex, so the new position must be set first:
    // with 4 recipes both values become 5 and the boxes go into record 5.
    m_store.CurrentIndex = qint16(m_store.RecipeCount + 1);
    m_store.RecipeCount = m_store.CurrentIndex;
    m_display.StoreRecord();
    m_display.RefreshCounter();
    m_screen.clearResultList();
    RebuildNameList();
    saveDatabase();
}

void RecipeEditor::UpdateRecipe() {
    if (!confirmed(texts::kUpdatePrompt, texts::kUpdateTitle)) return;
    if (m_store.CurrentIndex != 0) m_display.StoreRecord();
    RebuildNameList();
    m_screen.clearResultList();
    m_display.RefreshCounter();
    saveDatabase();
}

void RecipeEditor::DeleteRecipe() {
    if (!confirmed(texts::kDeletePrompt, texts::kDeleteTitle)) return;
    if (m_store.CurrentIndex == 0) return;
    if (m_store.CurrentIndex == m_store.RecipeCount) {
        // Deleting the last of 5 makes recipe 4 current; deleting the only one leaves 0, with
        // which ShowRecord keeps the text of the boxes.
        --m_store.CurrentIndex;
    } else {
        // Ascending order reads each record before it is overwritten: deleting 2 of 5 copies 3 to
        // 2, 4 to 3 and 5 to 4, and CurrentIndex 2 then shows the former third recipe.
        for (int p = m_store.CurrentIndex; p <= m_store.RecipeCount - 1; ++p) {
            m_store.table.CopyRecord(p + 1, p);
        }
    }
    --m_store.RecipeCount;
    m_display.ShowRecord();
    RebuildNameList();
    m_screen.clearResultList();
    m_display.RefreshCounter();
    saveDatabase();
}

void RecipeEditor::RebuildNameList() {
    QStringList names;
    names.reserve(m_store.RecipeCount);
    for (int p = 1; p <= m_store.RecipeCount; ++p) {
        names.append(m_store.table.readField(p, RecipeField::Name));
    }
    m_screen.setNameList(names);
}

bool RecipeEditor::confirmed(const char16_t* prompt, const char16_t* title) {
    return m_box.ask(QString::fromUtf16(prompt), QString::fromUtf16(title), MessageButtons::YesNo,
                     MessageIcon::None) != MessageAnswer::No;
}

void RecipeEditor::saveDatabase() {
    // WriteFailed is not acted on: the change stays in memory either way.
    m_database.save(m_store, m_box);
}

}  // namespace brodelia

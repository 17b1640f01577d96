#include "recipebook.h"

#include "exchangeunits.h"
#include "recipebooktexts.h"
#include "store/databasefile.h"
#include "store/databasefilenames.h"
#include "store/databasepreload.h"

namespace brodelia {

namespace texts = recipebooktexts;

RecipeBook::RecipeBook(MessageBox& box, RecipeTextViewer& viewer)
    : m_box(box),
      m_database(kDatabaseFile, DatabaseTarget::Offer::TakeIn),
      m_exitCopy(kExitCopyFile),
      m_display(m_store, m_screen),
      m_navigator(m_display),
      m_editor(m_display, m_database, m_box),
      m_textFile(m_screen, m_box, viewer) {}

void RecipeBook::loadDatabase(DatabasePreload* preload) {
    m_store.currentIndex = 0;
    m_store.recipeCount = 0;
    const QString& fileName = m_database.fileName();
    FileFingerprint read;
    const LoadOutcome loaded = preload && preload->fileName() == fileName
                                   ? AdoptDatabase(m_store, preload->take(), fileName, m_box, &read)
                                   : brodelia::LoadDatabase(m_store, fileName, m_box, &read);
    // What was read is what a save may write over without asking.
    if (loaded != LoadOutcome::Unreadable) m_database.rememberRead(read);
    // Nothing the program could not read is overwritten: the database file it
    // could not read, nor the exit copy, which may then be the only good one.
    if (loaded == LoadOutcome::Unreadable)
        m_database.keepExistingFile(DatabaseTarget::Keep::Unreadable);
    if (loaded != LoadOutcome::Loaded) m_exitCopy.keepExistingFile(DatabaseTarget::Keep::ExitCopy);
    m_editor.rebuildNameList();
    m_display.refreshCounter();
}

bool RecipeBook::saveExitCopy() { return m_exitCopy.save(m_store, m_box) != 1; }

void RecipeBook::clearScreen() { m_navigator.clearScreen(m_search); }

void RecipeBook::selectListedName(const QString& pickedText) {
    m_search.selectListedName(m_display, pickedText);
}

void RecipeBook::exchangeUnitsAutoFill() { brodelia::ExchangeUnitsAutoFill(m_screen); }

}  // namespace brodelia

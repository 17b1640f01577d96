#pragma once

#include <QString>

#include "recipeeditor.h"
#include "recordnavigator.h"
#include "screen/recorddisplay.h"
#include "screen/screenvalue.h"
#include "search/recipesearch.h"
#include "store/databasetarget.h"
#include "store/recipetable.h"
#include "textfile/recipetextfile.h"

namespace brodelia {

class DatabasePreload;
class RecipeTextViewer;
class MessageBox;

// What the main window does, without the window: the recipe store, the
// database file and its exit copy, the search's held criteria, and every
// command, each working on the screen value. The window copies its widgets'
// texts into screen() before a command and shows what the command left there;
// the boxes a command asks for go to the message box it was given.
class RecipeBook {
public:
    RecipeBook(MessageBox& box, RecipeTextViewer& viewer);
    RecipeBook(const RecipeBook&) = delete;
    RecipeBook& operator=(const RecipeBook&) = delete;

    RecipeStore& store() { return m_store; }
    ScreenValue& screen() { return m_screen; }
    const ScreenValue& screen() const { return m_screen; }
    const RecipeSearch& search() const { return m_search; }

    // The start-up: "brodelia.dat" loaded (a read error reported in a box and
    // the unreadable file kept from being overwritten), the name list filled
    // and the counter set. A preload of that file, when given, stands in for
    // reading it.
    void loadDatabase(DatabasePreload* preload = nullptr);
    // The closing step: the whole table to the exit copy "brodback.dat".
    // False when the user aborted the write, which keeps the window open.
    bool saveExitCopy();

    void clearScreen();
    void movePrevious() { m_navigator.movePrevious(); }
    void moveNext() { m_navigator.moveNext(); }
    void ssDataClick(int index) { m_navigator.ssDataClick(index); }
    void registerRecipe() { m_editor.registerRecipe(); }
    void updateRecipe() { m_editor.updateRecipe(); }
    void deleteRecipe() { m_editor.deleteRecipe(); }
    void recipesAppended() { m_editor.recipesAppended(); }
    // The file set aside by the last save whose recipes the user asked to
    // take in; given once.
    std::optional<DatabaseTarget::TakeIn> takeInRequest() { return m_database.takeInRequest(); }
    void runSearch() { m_search.runSearch(m_display, m_box); }
    void selectListedName(const QString& pickedText);
    void exportRecipe() { m_textFile.exportRecipe(); }
    void openRecipeText() { m_textFile.openRecipeText(); }
    void deleteRecipeText() { m_textFile.deleteRecipeText(); }
    // The units box follows the calories box.
    void exchangeUnitsAutoFill();

private:
    MessageBox& m_box;
    RecipeStore m_store;
    ScreenValue m_screen;
    // "brodelia.dat", rewritten by every change, and the exit copy "brodback.dat".
    DatabaseTarget m_database;
    DatabaseTarget m_exitCopy;
    RecordDisplay m_display;
    RecordNavigator m_navigator;
    RecipeEditor m_editor;
    RecipeSearch m_search;
    RecipeTextFile m_textFile;
};

}  // namespace brodelia

#pragma once

#include <QString>

#include "screen/recorddisplay.h"

namespace brodelia {

class DatabaseTarget;
class MessageBox;

// Register, update and delete: each asks Yes or No first, then changes the
// table, refreshes the lists and the counter and rewrites the database file.
// A failed save leaves the change in memory; the command ends as after a
// successful one.
class RecipeEditor {
public:
    RecipeEditor(RecordDisplay& display, DatabaseTarget& database, MessageBox& box)
        : m_display(display), m_database(database), m_box(box) {}

    // The boxes become a new last recipe. With the table full the command is
    // refused with a message and nothing changes.
    void registerRecipe();
    // The boxes go over the recipe shown; with none shown nothing is stored,
    // but the lists, the counter and the file are refreshed all the same.
    void updateRecipe();
    // The recipe shown is removed and the later ones move down one position.
    void deleteRecipe();
    // Recipes were appended to the table from an import: the lists and the
    // counter are refreshed and the file rewritten as register rewrites it.
    // The screen stays as the user left it.
    void recipesAppended();

    // The name list emptied and refilled with every name, whole.
    void rebuildNameList();

private:
    bool confirmed(const QString& prompt, const QString& title);
    void saveDatabase();

    RecordDisplay& m_display;
    DatabaseTarget& m_database;
    MessageBox& m_box;
};

}  // namespace brodelia

#pragma once

#include "store/recipetable.h"

namespace brodelia {

class DatabaseTarget;
class MessageBox;
class RecipeScreen;
class RecordDisplay;

// Register, update and delete: each asks Yes or No first, then changes the
// table, refreshes the lists and the counter and rewrites the database file.
// A failed save leaves the change in memory; the command ends as after a
// successful one.
class RecipeEditor {
public:
    RecipeEditor(RecipeStore& store, DatabaseTarget& database, RecipeScreen& screen,
                 RecordDisplay& display, MessageBox& box)
        : m_store(store), m_database(database), m_screen(screen), m_display(display), m_box(box) {}

    // The boxes become a new last recipe. With the table full the command is
    // refused with a message and nothing changes.
    void RegisterRecipe();
    // The boxes go over the recipe shown; with none shown nothing is stored,
    // but the lists, the counter and the file are refreshed all the same.
    void UpdateRecipe();
    // The recipe shown is removed and the later ones move down one position.
    void DeleteRecipe();

    // The name list emptied and refilled with every name, whole.
    void RebuildNameList();

private:
    bool confirmed(const char16_t* prompt, const char16_t* title);
    void saveDatabase();

    RecipeStore& m_store;
    DatabaseTarget& m_database;
    RecipeScreen& m_screen;
    RecordDisplay& m_display;
    MessageBox& m_box;
};

}  // namespace brodelia

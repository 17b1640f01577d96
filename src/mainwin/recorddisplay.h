#pragma once

#include "store/recipetable.h"

namespace brodelia {

class RecipeScreen;

// Moves the current recipe between the table and the boxes, and keeps the
// counter and the position control in step with CurrentIndex.
class RecordDisplay {
public:
    RecordDisplay(RecipeStore& store, RecipeScreen& screen) : m_store(store), m_screen(screen) {}

    // Table to screen: the eight mapped boxes get the record at CurrentIndex,
    // each field whole with its trailing spaces; with CurrentIndex 0 every box
    // keeps its text. Then RefreshCounter.
    void ShowRecord();

    // Screen to table: the eight mapped boxes go into the record at
    // CurrentIndex by the fixed-width rule; Reserved keeps what it held.
    void StoreRecord();

    // Rewrites the counter, sets the position control's Max to RecipeCount and
    // its Min to 1, then its Value to CurrentIndex unless that is 0.
    void RefreshCounter();

    // The position control's change handler: with recipes in the table the
    // value becomes CurrentIndex and is shown; the keyword boxes are emptied.
    void PositionChanged(int value);

private:
    RecipeStore& m_store;
    RecipeScreen& m_screen;
};

}  // namespace brodelia

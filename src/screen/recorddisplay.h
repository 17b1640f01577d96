#pragma once

#include "screenvalue.h"
#include "store/recipetable.h"

namespace brodelia {

// The width in bytes of the record field a box is stored in; 0 for the boxes
// stored in none (the range bounds and the keywords).
int StoredFieldWidth(ScreenBox box);

// Moves the current recipe between the table and the screen, and keeps the
// counter and the position control in step with currentIndex. It is the
// position control's change handler.
class RecordDisplay {
public:
    RecordDisplay(RecipeStore& store, ScreenValue& screen);
    RecordDisplay(const RecordDisplay&) = delete;
    RecordDisplay& operator=(const RecordDisplay&) = delete;

    RecipeStore& store() { return m_store; }
    ScreenValue& screen() { return m_screen; }

    // Table to screen: the eight mapped boxes get the record at currentIndex,
    // each field whole with its trailing spaces; with currentIndex 0 every box
    // keeps its text. Then refreshCounter.
    void showRecord();

    // Screen to table: the eight mapped boxes go into the record at
    // currentIndex by the fixed-width rule; Reserved keeps what it held.
    void storeRecord();

    // Rewrites the counter, sets the position control's Max to recipeCount and
    // its Min to 1, then its Value to currentIndex unless that is 0.
    void refreshCounter();

    // Max = recipeCount, then Min = 1, then Value = value, in this order: only
    // the last can move the position, since every change of recipeCount already
    // set the range.
    void setPosition(int value);

    // The position control's change handler: with recipes in the table the
    // value becomes currentIndex and is shown; the keyword boxes are emptied.
    void positionChanged(int value);

private:
    RecipeStore& m_store;
    ScreenValue& m_screen;
};

}  // namespace brodelia

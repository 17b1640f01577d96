#pragma once

#include "screen/recorddisplay.h"

namespace brodelia {

class RecipeSearch;

// Paging through the table with wrap-around, and emptying the screen.
class RecordNavigator {
public:
    explicit RecordNavigator(RecordDisplay& display) : m_display(display) {}

    // The recipe before the current one; from the first (or none) to the last.
    void movePrevious();
    // The recipe after the current one; from the last to the first.
    void moveNext();
    // The SSdata buttons: 0 runs movePrevious, 1 moveNext, any other nothing.
    void ssDataClick(int index);

    // Every box, the hit count and the result list empty, no recipe current and
    // the search's held criteria forgotten; the name list and the position
    // control stay as they are.
    void clearScreen(RecipeSearch& search);

private:
    void clearRangeBoxes();

    RecordDisplay& m_display;
};

}  // namespace brodelia

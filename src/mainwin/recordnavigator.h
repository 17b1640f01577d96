#pragma once

#include <QtGlobal>

#include "store/recipetable.h"

namespace brodelia {

class RecipeScreen;
class RecordDisplay;

// Paging through the table with wrap-around, and emptying the window.
class RecordNavigator {
public:
    // criteriaCaptured: the search's marker, which ClearScreen resets so that
    // the next search reads its criteria from the screen.
    RecordNavigator(RecipeStore& store, RecipeScreen& screen, RecordDisplay& display,
                    qint16& criteriaCaptured)
        : m_store(store),
          m_screen(screen),
          m_display(display),
          m_criteriaCaptured(criteriaCaptured) {}

    // The recipe before the current one; from the first (or none) to the last.
    void MovePrevious();
    // The recipe after the current one; from the last to the first.
    void MoveNext();
    // The SSdata buttons: 0 runs MovePrevious, 1 MoveNext, any other nothing.
    void SSdataClick(int index);

    // Every box, the hit count and the result list empty, no recipe current;
    // the name list and the position control stay as they are.
    void ClearScreen();

private:
    void clearRangeBoxes();

    RecipeStore& m_store;
    RecipeScreen& m_screen;
    RecordDisplay& m_display;
    qint16& m_criteriaCaptured;
};

}  // namespace brodelia

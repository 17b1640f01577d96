/*
 * Moves CurrentIndex one step through positions 1 to RecipeCount, or resets it to 0, and then lets
 * RecordDisplay bring the screen into line. The index must be final before ShowRecord and
 * RefreshCounter run, since both work from it.
 */
#include "recordnavigator.h"

#include "recipescreen.h"
#include "recorddisplay.h"

namespace brodelia {

namespace {

constexpr int kCookMainBoxes = 11;
constexpr int kFirstRangeBox = 5;
constexpr int kKeywordBoxes = 7;

}  // namespace

void RecordNavigator::MovePrevious() {
    clearRangeBoxes();
    --m_store.CurrentIndex;
    // From 1 the step gives 0 and from 0 it gives -1; both wrap to RecipeCount, which is 0 for an
    // empty table.
    if (m_store.CurrentIndex < 1) m_store.CurrentIndex = m_store.RecipeCount;
    m_display.ShowRecord();
    m_display.RefreshCounter();
}

void RecordNavigator::MoveNext() {
    clearRangeBoxes();
    ++m_store.CurrentIndex;
    if (m_store.CurrentIndex > m_store.RecipeCount) {
        // With 5 recipes, 6 wraps to 1; with none the index returns to 0, as there is no record 1
        // to show.
        m_store.CurrentIndex = m_store.RecipeCount != 0 ? 1 : 0;
    }
    m_display.ShowRecord();
    m_display.RefreshCounter();
}

void RecordNavigator::SSdataClick(int index) {
    if (index == 0) MovePrevious();
    if (index == 1) MoveNext();
}

void RecordNavigator::ClearScreen() {
    for (int i = 0; i < kCookMainBoxes; ++i) m_screen.setBoxText(CookMainBox(i), QString());
    m_screen.setBoxText(ScreenBox::Zairyou, QString());
    m_screen.setBoxText(ScreenBox::Make, QString());
    m_screen.setBoxText(ScreenBox::Memo, QString());
    for (int i = 0; i < kKeywordBoxes; ++i) m_screen.setBoxText(ZaikeyBox(i), QString());
    m_screen.setHitCountText(QString());
    // Must come before RefreshCounter, which does not set the position control's Value when the
    // index is 0.
    m_store.CurrentIndex = 0;
    m_criteriaCaptured = 0;
    m_screen.clearResultList();
    m_display.RefreshCounter();
}

void RecordNavigator::clearRangeBoxes() {
    for (int i = kFirstRangeBox; i < kCookMainBoxes; ++i)
        m_screen.setBoxText(CookMainBox(i), QString());
}

}  // namespace brodelia

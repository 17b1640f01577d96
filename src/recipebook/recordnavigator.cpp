/*
 * Moves the store's current index and lets the shared RecordDisplay load that record and update
 * the counter. Paging empties the range boxes first; clearing sets the index to 0 before it
 * refreshes the counter.
 */
#include "recordnavigator.h"

#include "search/recipesearch.h"

namespace brodelia {

void RecordNavigator::movePrevious() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    --store.currentIndex;
    // Index 1 steps to 0 and none steps to -1; both land on the last recipe, or on 0 in an empty
    // table.
    if (store.currentIndex < 1) store.currentIndex = store.recipeCount;
    m_display.showRecord();
    m_display.refreshCounter();
}

void RecordNavigator::moveNext() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    ++store.currentIndex;
    if (store.currentIndex > store.recipeCount) store.currentIndex = store.recipeCount != 0 ? 1 : 0;
    m_display.showRecord();
    m_display.refreshCounter();
}

void RecordNavigator::ssDataClick(int index) {
    if (index == 0) movePrevious();
    if (index == 1) moveNext();
}

void RecordNavigator::clearScreen(RecipeSearch& search) {
    ScreenValue& screen = m_display.screen();
    for (int i = 0; i < kScreenBoxCount; ++i) screen.setBoxText(ScreenBox(i), QString());
    screen.hitCount.clear();
    // With index 0 refreshCounter does not set the position; among 125 recipes the counter reads
    // [0000/0125].
    m_display.store().currentIndex = 0;
    search.forgetCriteria();
    screen.resultList.clear();
    m_display.refreshCounter();
}

void RecordNavigator::clearRangeBoxes() {
    for (ScreenBox box : kRangeBoxes) m_display.screen().setBoxText(box, QString());
}

}  // namespace brodelia

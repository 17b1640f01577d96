#include "recordnavigator.h"

#include "search/recipesearch.h"

namespace brodelia {

void RecordNavigator::movePrevious() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    --store.CurrentIndex;
    if (store.CurrentIndex < 1) store.CurrentIndex = store.RecipeCount;
    m_display.showRecord();
    m_display.refreshCounter();
}

void RecordNavigator::moveNext() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    ++store.CurrentIndex;
    if (store.CurrentIndex > store.RecipeCount) store.CurrentIndex = store.RecipeCount != 0 ? 1 : 0;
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
    m_display.store().CurrentIndex = 0;
    search.forgetCriteria();
    screen.resultList.clear();
    m_display.refreshCounter();
}

void RecordNavigator::clearRangeBoxes() {
    for (ScreenBox box : kRangeBoxes) m_display.screen().setBoxText(box, QString());
}

}  // namespace brodelia

#include "recordnavigator.h"

#include "search/recipesearch.h"

namespace brodelia {

namespace {

constexpr int kCookMainBoxes = 11;
constexpr int kFirstRangeBox = 5;
constexpr int kKeywordBoxes = 7;

}  // namespace

void RecordNavigator::MovePrevious() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    --store.CurrentIndex;
    if (store.CurrentIndex < 1) store.CurrentIndex = store.RecipeCount;
    m_display.ShowRecord();
    m_display.RefreshCounter();
}

void RecordNavigator::MoveNext() {
    RecipeStore& store = m_display.store();
    clearRangeBoxes();
    ++store.CurrentIndex;
    if (store.CurrentIndex > store.RecipeCount) store.CurrentIndex = store.RecipeCount != 0 ? 1 : 0;
    m_display.ShowRecord();
    m_display.RefreshCounter();
}

void RecordNavigator::SSdataClick(int index) {
    if (index == 0) MovePrevious();
    if (index == 1) MoveNext();
}

void RecordNavigator::ClearScreen(RecipeSearch& search) {
    ScreenValue& screen = m_display.screen();
    for (int i = 0; i < kCookMainBoxes; ++i) screen.setBoxText(CookMainBox(i), QString());
    screen.setBoxText(ScreenBox::Zairyou, QString());
    screen.setBoxText(ScreenBox::Make, QString());
    screen.setBoxText(ScreenBox::Memo, QString());
    for (int i = 0; i < kKeywordBoxes; ++i) screen.setBoxText(ZaikeyBox(i), QString());
    screen.hitCount.clear();
    m_display.store().CurrentIndex = 0;
    search.forgetCriteria();
    screen.resultList.clear();
    m_display.RefreshCounter();
}

void RecordNavigator::clearRangeBoxes() {
    for (int i = kFirstRangeBox; i < kCookMainBoxes; ++i)
        m_display.screen().setBoxText(CookMainBox(i), QString());
}

}  // namespace brodelia

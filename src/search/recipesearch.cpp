#include "recipesearch.h"

#include <array>

#include "common/boxtitles.h"
#include "search/criteriamatcher.h"

namespace brodelia {

namespace {

// The search's fixed texts.
const QString kSingleMatchPrompt = QStringLiteral("該当するお料理は１品だけです。");
const QString kSeveralMatchesPrompt = QStringLiteral(
    "該当するお料理は複数有ります。黄色のコンボボックスの [↓] ボタンをクリックしてください。");
const QString kNoMatchPrompt = QStringLiteral("該当するお料理はありません！！");

// What a search that found nothing empties: the recipe's own short boxes and
// the calories lower bound.
constexpr std::array<ScreenBox, 6> kEmptiedByNoMatch = {
    ScreenBox::Name, ScreenBox::Genre, ScreenBox::Calories,
    ScreenBox::Salt, ScreenBox::Units, ScreenBox::CaloriesLowest,
};

void Notify(MessageBox& box, const QString& prompt) {
    box.ask(prompt, kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

void RecipeSearch::runSearch(RecordDisplay& display, MessageBox& box) {
    if (m_criteriaCaptured == 0) captureCriteria(display.screen());
    scanRecipes(display, box);
}

void RecipeSearch::captureCriteria(const ScreenText& screen) {
    m_criteriaCaptured = 1;
    for (int i = 0; i < kCriteriaCount; ++i) m_criteria.texts[i] = screen.boxText(kCriteria[i].box);
}

void RecipeSearch::scanRecipes(RecordDisplay& display, MessageBox& box) {
    addMatches(display);
    const int count = display.screen().resultList.count();
    if (count == 1) {
        reportSingleMatch(display, box);
    } else if (count > 1) {
        reportSeveralMatches(display, box, count);
    } else {
        reportNoMatch(display, box);
    }
    m_criteriaCaptured = 0;
}

void RecipeSearch::addMatches(RecordDisplay& display) const {
    RecipeStore& store = display.store();
    const CriteriaMatcher matcher(m_criteria);
    for (qint16 i = 1; i <= store.recipeCount; ++i) {
        if (!matcher.matches(store.table, i)) continue;
        display.screen().resultList.add(store.table.readField(i, RecipeField::Name));
        store.currentIndex = i;
    }
}

// Shown at once, by a direct showRecord, whether or not the position moves.
void RecipeSearch::reportSingleMatch(RecordDisplay& display, MessageBox& box) const {
    display.screen().hitCount = QStringLiteral("1");
    display.setPosition(display.store().currentIndex);
    display.showRecord();
    display.refreshCounter();
    Notify(box, kSingleMatchPrompt);
}

// The user is sent to the result list first; the last match reaches the
// screen afterwards, and only if it moves the position control.
void RecipeSearch::reportSeveralMatches(RecordDisplay& display, MessageBox& box, int count) const {
    display.screen().hitCount = QString::number(count);
    Notify(box, kSeveralMatchesPrompt);
    display.setPosition(display.store().currentIndex);
    display.refreshCounter();
}

// Empties the recipe's own boxes and the calories lower bound; the other
// bounds, the long texts and the keywords stay for the next try.
void RecipeSearch::reportNoMatch(RecordDisplay& display, MessageBox& box) {
    Notify(box, kNoMatchPrompt);
    for (ScreenBox emptied : kEmptiedByNoMatch) display.screen().setBoxText(emptied, QString());
    display.store().currentIndex = 0;
    m_criteriaCaptured = 0;
    display.refreshCounter();
}

void RecipeSearch::selectListedName(RecordDisplay& display, const QString& pickedText) {
    RecipeStore& store = display.store();
    store.currentIndex = 0;
    m_criteriaCaptured = 0;
    display.refreshCounter();

    m_criteriaCaptured = 1;
    for (qint16 i = 1; i <= store.recipeCount; ++i) {
        if (store.table.fieldView(i, RecipeField::Name).contains(pickedText, Qt::CaseSensitive))
            store.currentIndex = i;
    }
    // A name no record holds leaves no recipe current; the position control
    // keeps its value, as it does whenever currentIndex is 0.
    if (store.currentIndex != 0) display.setPosition(store.currentIndex);
    display.refreshCounter();
}

}  // namespace brodelia

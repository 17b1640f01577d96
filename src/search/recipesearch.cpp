#include "recipesearch.h"

#include "search/criteriamatcher.h"
#include "search/searchscreen.h"

namespace brodelia {

namespace {

// The search's fixed texts.
const QString kNoticeTitle = QStringLiteral("お知らせ");
const QString kSingleMatchPrompt = QStringLiteral("該当するお料理は１品だけです。");
const QString kSeveralMatchesPrompt = QStringLiteral(
    "該当するお料理は複数有ります。黄色のコンボボックスの [↓] ボタンをクリックしてください。");
const QString kNoMatchPrompt = QStringLiteral("該当するお料理はありません！！");

void Notify(SearchScreen& screen, const QString& prompt) {
    screen.messageBox().ask(prompt, kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

void RecipeSearch::RunSearch(SearchScreen& screen) {
    if (CriteriaCaptured == 0) CaptureCriteria(screen);
    ScanRecipes(screen);
}

void RecipeSearch::CaptureCriteria(const ScreenText& screen) {
    CriteriaCaptured = 1;
    for (int i = 0; i < kCriteriaCount; ++i) m_criteria.texts[i] = screen.boxText(kCriteria[i].box);
}

void RecipeSearch::ScanRecipes(SearchScreen& screen) {
    addMatches(screen);
    const int count = screen.resultCount();
    if (count == 1) {
        reportSingleMatch(screen);
    } else if (count > 1) {
        reportSeveralMatches(screen, count);
    } else {
        reportNoMatch(screen);
    }
    CriteriaCaptured = 0;
}

void RecipeSearch::addMatches(SearchScreen& screen) const {
    RecipeStore& store = screen.store();
    const CriteriaMatcher matcher(m_criteria);
    for (qint16 i = 1; i <= store.RecipeCount; ++i) {
        if (!matcher.matches(store.table, i)) continue;
        screen.addResultName(store.table.readField(i, RecipeField::Name));
        store.CurrentIndex = i;
    }
}

// Shown at once, by a direct ShowRecord, whether or not the position moves.
void RecipeSearch::reportSingleMatch(SearchScreen& screen) const {
    screen.setHitCount(QStringLiteral("1"));
    screen.setPositionValue(screen.store().CurrentIndex);
    screen.ShowRecord();
    screen.RefreshCounter();
    Notify(screen, kSingleMatchPrompt);
}

// The user is sent to the result list first; the last match reaches the
// screen afterwards, and only if it moves the position control.
void RecipeSearch::reportSeveralMatches(SearchScreen& screen, int count) const {
    screen.setHitCount(QString::number(count));
    Notify(screen, kSeveralMatchesPrompt);
    screen.setPositionValue(screen.store().CurrentIndex);
    screen.RefreshCounter();
}

// Empties the recipe's own boxes and the calories lower bound; the other
// bounds, the long texts and the keywords stay for the next try.
void RecipeSearch::reportNoMatch(SearchScreen& screen) {
    Notify(screen, kNoMatchPrompt);
    for (int i = 0; i <= 5; ++i) screen.setBoxText(CookMainBox(i), QString());
    screen.store().CurrentIndex = 0;
    CriteriaCaptured = 0;
    screen.RefreshCounter();
}

void RecipeSearch::SelectListedName(SearchScreen& screen, const QString& pickedText) {
    RecipeStore& store = screen.store();
    store.CurrentIndex = 0;
    CriteriaCaptured = 0;
    screen.RefreshCounter();

    CriteriaCaptured = 1;
    for (qint16 i = 1; i <= store.RecipeCount; ++i) {
        if (store.table.fieldView(i, RecipeField::Name).contains(pickedText, Qt::CaseSensitive))
            store.CurrentIndex = i;
    }
    // A name no record holds leaves no recipe current; the position control
    // keeps its value, as it does whenever CurrentIndex is 0.
    if (store.CurrentIndex != 0) screen.setPositionValue(store.CurrentIndex);
    screen.RefreshCounter();
}

}  // namespace brodelia

/*
 * Stands in for the main window in search tests, keeping the boxes, result names, counter and
 * position control in plain members. A change of position makes that record current, shows it and
 * then empties the keyword boxes; showing it refreshes the counter, which feeds the position back
 * into the control. That loop ends because setting a value already held does nothing. Positions
 * count from 1, and a CurrentIndex of 0 means that no recipe is current.
 */
#include "fakesearchscreen.h"

#include <algorithm>

namespace brodelia::test {

void StoreFixture(RecipeTable& table, int position, const RecipeFixture& recipe) {
    table.storeField(position, RecipeField::Name, recipe.name);
    table.storeField(position, RecipeField::Genre, recipe.genre);
    table.storeField(position, RecipeField::Calories, recipe.calories);
    table.storeField(position, RecipeField::ExchangeUnits, recipe.units);
    table.storeField(position, RecipeField::Salt, recipe.salt);
    // RecipeFixture has no member for this field, so it is stored as an empty string rather than
    // left untouched.
    table.storeField(position, RecipeField::Reserved, QString());
    table.storeField(position, RecipeField::Ingredients, recipe.ingredients);
    table.storeField(position, RecipeField::Method, recipe.method);
    table.storeField(position, RecipeField::Memo, recipe.memo);
}

void FakeSearchScreen::load(std::initializer_list<RecipeFixture> recipes) {
    for (const RecipeFixture& recipe : recipes) {
        // The count goes up first because it is also the 1-based position of the new record.
        ++m_store.RecipeCount;
        StoreFixture(m_store.table, m_store.RecipeCount, recipe);
    }
    // On a fresh screen with recipes, raising the minimum to 1 moves the value from 0 to 1, and
    // the change handler then shows the first record.
    RefreshCounter();
}

void FakeSearchScreen::ClearScreen(RecipeSearch& search) {
    for (QString& text : m_boxes) text.clear();
    m_hitCount.clear();
    // Must be 0 before RefreshCounter, which then leaves the position value alone, so the cleared
    // boxes are not filled again.
    m_store.CurrentIndex = 0;
    search.CriteriaCaptured = 0;
    m_results.clear();
    RefreshCounter();
}

QString FakeSearchScreen::boxText(ScreenBox box) const { return m_boxes[static_cast<int>(box)]; }

void FakeSearchScreen::setBoxText(ScreenBox box, const QString& text) {
    m_boxes[static_cast<int>(box)] = text;
}

void FakeSearchScreen::addResultName(const QString& name) {
    // The list must already be in this order; upper_bound puts a repeated name after its equals.
    const auto place = std::upper_bound(
        m_results.begin(), m_results.end(), name,
        [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    m_results.insert(place, name);
}

void FakeSearchScreen::setPositionValue(int value) {
    setMaximum(m_store.RecipeCount);
    setMinimum(1);
    setValue(value);
}

void FakeSearchScreen::ShowRecord() {
    const int index = m_store.CurrentIndex;
    // With no current recipe the boxes keep their contents and only the counter is refreshed.
    if (index != 0) {
        const RecipeTable& table = m_store.table;
        setBoxText(ScreenBox::CookMain0, table.readField(index, RecipeField::Name));
        setBoxText(ScreenBox::CookMain1, table.readField(index, RecipeField::Genre));
        setBoxText(ScreenBox::CookMain2, table.readField(index, RecipeField::Calories));
        setBoxText(ScreenBox::CookMain3, table.readField(index, RecipeField::Salt));
        setBoxText(ScreenBox::CookMain4, table.readField(index, RecipeField::ExchangeUnits));
        setBoxText(ScreenBox::Zairyou, table.readField(index, RecipeField::Ingredients));
        setBoxText(ScreenBox::Make, table.readField(index, RecipeField::Method));
        setBoxText(ScreenBox::Memo, table.readField(index, RecipeField::Memo));
    }
    RefreshCounter();
}

void FakeSearchScreen::RefreshCounter() {
    // Adding 10000 and keeping four digits pads with zeros: 3 becomes 10003, then 0003. This holds
    // up to 9999.
    m_counter =
        QStringLiteral("[%1/%2]").arg(QString::number(m_store.CurrentIndex + 10000).right(4),
                                      QString::number(m_store.RecipeCount + 10000).right(4));
    setMaximum(m_store.RecipeCount);
    setMinimum(1);
    if (m_store.CurrentIndex != 0) setValue(m_store.CurrentIndex);
}

bool FakeSearchScreen::keywordsEmpty() const {
    for (int i = 0; i < 7; ++i)
        if (!boxText(ZaikeyBox(i)).isEmpty()) return false;
    return true;
}

// As the scroll bar does: a maximum below the minimum pulls the minimum down,
// a minimum above the maximum pushes the maximum up, and the value follows.
void FakeSearchScreen::setMaximum(int maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    setValue(m_value);
}

void FakeSearchScreen::setMinimum(int minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    setValue(m_value);
}

void FakeSearchScreen::setValue(int value) {
    const int bounded = std::clamp(value, m_minimum, m_maximum);
    if (bounded == m_value) return;
    // Stored before the handler runs, so the nested setValue from RefreshCounter finds the same
    // value and returns.
    m_value = bounded;
    onPositionChanged();
}

void FakeSearchScreen::onPositionChanged() {
    if (m_store.RecipeCount != 0) {
        m_store.CurrentIndex = qint16(m_value);
        ShowRecord();
    }
    for (int i = 0; i < 7; ++i) setBoxText(ZaikeyBox(i), QString());
}

}  // namespace brodelia::test

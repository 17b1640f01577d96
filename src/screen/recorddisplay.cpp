/*
 * Copies fields between the store's current record and the screen boxes, and keeps counter and
 * position control in step with the store. refreshCounter sets the position, and a changed
 * position calls back into positionChanged, which sets the index and shows that record. The nested
 * refresh finds the position already in place, which ends the recursion.
 */
#include "recorddisplay.h"

#include <array>

#include "countertext.h"

namespace brodelia {

namespace {

struct MappedBox {
    RecipeField field;
    ScreenBox box;
};

// Record fields and their boxes, in the order they are copied. The screen
// shows salt before units; the record keeps units before salt.
constexpr std::array<MappedBox, 8> kRecordMap = {{
    {RecipeField::Name, ScreenBox::Name},
    {RecipeField::Genre, ScreenBox::Genre},
    {RecipeField::Calories, ScreenBox::Calories},
    {RecipeField::Salt, ScreenBox::Salt},
    {RecipeField::ExchangeUnits, ScreenBox::Units},
    {RecipeField::Ingredients, ScreenBox::Ingredients},
    {RecipeField::Method, ScreenBox::Method},
    {RecipeField::Memo, ScreenBox::Memo},
}};

}  // namespace

int StoredFieldWidth(ScreenBox box) {
    for (const MappedBox& mapped : kRecordMap) {
        if (mapped.box == box) return FieldWidth(mapped.field);
    }
    return 0;
}

RecordDisplay::RecordDisplay(RecipeStore& store, ScreenValue& screen)
    : m_store(store), m_screen(screen) {
    // The handler captures this object, which must therefore stay in place for as long as the
    // position can change.
    m_screen.position.onChange([this](int value) { positionChanged(value); });
}

void RecordDisplay::showRecord() {
    if (m_store.currentIndex != 0) {
        for (const MappedBox& mapped : kRecordMap) {
            m_screen.setBoxText(mapped.box,
                                m_store.table.readField(m_store.currentIndex, mapped.field));
        }
    }
    refreshCounter();
}

// The current index must name a record: updateRecipe checks for 0 first, and registerRecipe sets
// the new index.
void RecordDisplay::storeRecord() {
    for (const MappedBox& mapped : kRecordMap) {
        m_store.table.storeField(m_store.currentIndex, mapped.field, m_screen.boxText(mapped.box));
    }
}

void RecordDisplay::refreshCounter() {
    m_screen.counter = CounterText(m_store.currentIndex, m_store.recipeCount);
    m_screen.position.setMaximum(m_store.recipeCount);
    // After a load of 125 recipes the position is still 0, so this raises it to 1 and the handler
    // shows the first recipe.
    m_screen.position.setMinimum(1);
    // Read afresh: the range change above may have run the change handler.
    if (m_store.currentIndex != 0) m_screen.position.setValue(m_store.currentIndex);
}

void RecordDisplay::setPosition(int value) {
    // The bounds come first so that the value is limited by the current count: 200 among 125
    // recipes becomes 125.
    m_screen.position.setMaximum(m_store.recipeCount);
    m_screen.position.setMinimum(1);
    m_screen.position.setValue(value);
}

void RecordDisplay::positionChanged(int value) {
    if (m_store.recipeCount != 0) {
        m_store.currentIndex = qint16(value);
        showRecord();
    }
    for (ScreenBox box : kKeywordBoxes) m_screen.setBoxText(box, QString());
}

}  // namespace brodelia

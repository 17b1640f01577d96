#include "recipetable.h"

#include <QtGlobal>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace brodelia {

// calloc starts the life of the records itself (they are implicit-lifetime
// objects), and all bits zero is the record a new RecipeRecord holds.
static_assert(std::is_trivially_copyable_v<RecipeRecord> &&
              std::is_trivially_destructible_v<RecipeRecord>);

RecipeTable::RecipeTable()
    : m_records(static_cast<RecipeRecord*>(std::calloc(kTablePositions, sizeof(RecipeRecord)))) {
    if (!m_records) throw std::bad_alloc();
}

void RecipeTable::FreeRecords::operator()(RecipeRecord* records) const { std::free(records); }

const RecipeRecord& RecipeTable::record(int position) const {
    Q_ASSERT(position >= 1 && position <= kTablePositions);
    return m_records[position - 1];
}

RecipeRecord& RecipeTable::record(int position) {
    Q_ASSERT(position >= 1 && position <= kTablePositions);
    return m_records[position - 1];
}

QString RecipeTable::readField(int position, RecipeField field) const {
    return record(position).field(field).toString();
}

QStringView RecipeTable::fieldView(int position, RecipeField field) const {
    return record(position).field(field);
}

void RecipeTable::storeField(int position, RecipeField field, QStringView text) {
    record(position).setField(field, text);
}

void RecipeTable::CopyRecord(int from, int to) { record(to) = record(from); }

}  // namespace brodelia

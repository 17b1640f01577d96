#include "recipetable.h"

#include <QtGlobal>

namespace brodelia {

RecipeTable::RecipeTable() : m_records(new RecipeRecord[kTablePositions]) {}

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

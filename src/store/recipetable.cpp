/*
 * Keeps the records in one block and what is known of their loading in a parallel array, both
 * indexed by position minus one. Loading goes through recordToLoad, which ties a position to its
 * file record; edits go through storeField, which marks the fields that changed. Copies carry both
 * halves, so an origin stays true of the record beside it.
 */
#include "recipetable.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace brodelia {

// calloc starts the life of the records itself (they are implicit-lifetime
// objects), and all bits zero is the record a new RecipeRecord holds.
static_assert(std::is_trivially_copyable_v<RecipeRecord> &&
              std::is_trivially_destructible_v<RecipeRecord>);

RecipeTable::RecipeTable()
    : m_records(static_cast<RecipeRecord*>(std::calloc(kTablePositions, sizeof(RecipeRecord)))),
      m_origins(new RecordOrigin[kTablePositions]()) {
    // calloc reports failure with a null pointer, where new throws. The origins, already built,
    // are freed as the exception leaves.
    if (!m_records) throw std::bad_alloc();
}

void RecipeTable::FreeRecords::operator()(RecipeRecord* records) const { std::free(records); }

const RecipeRecord& RecipeTable::record(int position) const {
    Q_ASSERT(position >= 1 && position <= kTablePositions);
    return m_records[position - 1];
}

RecipeRecord& RecipeTable::mutableRecord(int position) {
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
    RecipeRecord& stored = mutableRecord(position);
    // Returning before the bit is set keeps an unchanged field counted as loaded, so its file
    // bytes can be reused.
    if (stored.holds(field, text)) return;
    stored.setField(field, text);
    m_origins[position - 1].storedFields |= RecordOrigin::fieldBit(field);
}

void RecipeTable::copyRecord(int from, int to) {
    mutableRecord(to) = record(from);
    m_origins[to - 1] = m_origins[from - 1];
}

void RecipeTable::copyRecordFrom(const RecipeTable& other, int position) {
    mutableRecord(position) = other.record(position);
    m_origins[position - 1] = other.m_origins[position - 1];
}

RecipeRecord& RecipeTable::recordToLoad(int position, int fileRecord) {
    // Fields not named here take their defaults, so storedFields goes back to 0.
    m_origins[position - 1] = {.fileRecord = qint16(fileRecord)};
    return mutableRecord(position);
}

void RecipeTable::forgetLoadedRecords() {
    std::fill_n(m_origins.get(), kTablePositions, RecordOrigin());
}

}  // namespace brodelia

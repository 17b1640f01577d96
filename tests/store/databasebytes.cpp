/*
 * Builds database files byte by byte and cuts them up again, from a record layout written out
 * here. FilePlace looks a field up in that layout, RecordBytes fills one record through it,
 * DatabaseBytes puts the count in front of the records, and FieldBytes takes one field back out.
 */
#include "databasebytes.h"

#include <QDir>
#include <QtEndian>
#include <array>

namespace brodelia::test {

namespace {

struct FieldLayout {
    RecipeField field;
    FieldPlace place;
};

// Each field starts where the one before it ends; the last ends at 2076 + 200 = 2276.
constexpr std::array<FieldLayout, 9> kRecordLayout = {{
    {RecipeField::Name, {0, 40}},
    {RecipeField::Genre, {40, 20}},
    {RecipeField::Calories, {60, 4}},
    {RecipeField::ExchangeUnits, {64, 4}},
    {RecipeField::Salt, {68, 4}},
    {RecipeField::Reserved, {72, 4}},
    {RecipeField::Ingredients, {76, 400}},
    {RecipeField::Method, {476, 1600}},
    {RecipeField::Memo, {2076, 200}},
}};

}  // namespace

FieldPlace FilePlace(RecipeField field) {
    for (const FieldLayout& layout : kRecordLayout) {
        if (layout.field == field) return layout.place;
    }
    return {0, 0};
}

QByteArray RecordBytes(const std::vector<std::pair<RecipeField, QByteArray>>& fields) {
    QByteArray record(kRecordBytes, ' ');
    const FieldPlace reserved = FilePlace(RecipeField::Reserved);
    // Comes before the loop, so a Reserved value from the caller replaces the zero bytes.
    record.replace(reserved.offset, reserved.size, QByteArray(reserved.size, '\0'));
    for (const auto& [field, bytes] : fields) {
        const FieldPlace place = FilePlace(field);
        // Cuts as well as pads, so a long value cannot shift the fields after it.
        record.replace(place.offset, place.size, bytes.leftJustified(place.size, ' ', true));
    }
    return record;
}

// The count is not checked against the records, which lets tests build files that contradict
// themselves.
QByteArray DatabaseBytes(qint16 count, const QList<QByteArray>& records) {
    QByteArray file(2, Qt::Uninitialized);
    qToLittleEndian<qint16>(count, file.data());
    for (const QByteArray& record : records) file += record;
    return file;
}

// Records count from 1, so k = 1 starts right after the count.
QByteArray FieldBytes(const QByteArray& file, int k, RecipeField field) {
    const FieldPlace place = FilePlace(field);
    return file.mid(kCountBytes + kRecordBytes * (k - 1) + place.offset, place.size);
}

// Listing the folder may itself open a descriptor, so compare two results of this function rather
// than rely on one.
int OpenDescriptorCount() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

}  // namespace brodelia::test

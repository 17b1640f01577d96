/*
 * Builds database files byte by byte and cuts single fields out of them, both at the offsets
 * FilePlace gives.
 */
#include "databasebytes.h"

#include <QDir>
#include <QtEndian>

namespace brodelia::test {

QByteArray RecordBytes(const std::vector<std::pair<RecipeField, QByteArray>>& fields) {
    QByteArray record(kRecordBytes, ' ');
    const FieldPlace reserved = FilePlace(RecipeField::Reserved);
    record.replace(reserved.offset, reserved.size, QByteArray(reserved.size, '\0'));
    for (const auto& [field, bytes] : fields) {
        const FieldPlace place = FilePlace(field);
        // The last argument cuts bytes that are too long, so the record keeps its length and later
        // fields stay in place.
        record.replace(place.offset, place.size, bytes.leftJustified(place.size, ' ', true));
    }
    return record;
}

// The count is not checked against the records, so the two may disagree.
QByteArray DatabaseBytes(qint16 count, const QList<QByteArray>& records) {
    QByteArray file(2, Qt::Uninitialized);
    qToLittleEndian<qint16>(count, file.data());
    for (const QByteArray& record : records) file += record;
    return file;
}

QByteArray FieldBytes(const QByteArray& file, int k, RecipeField field) {
    const FieldPlace place = FilePlace(field);
    // Record 1 starts right after the count.
    return file.mid(kCountBytes + kRecordBytes * (k - 1) + place.offset, place.size);
}

int OpenDescriptorCount() {
    // QDir::System brings in the entries for pipes and sockets.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

}  // namespace brodelia::test

#include "databasebytes.h"

#include <QDir>
#include <QtEndian>

#include "store/databasesaver.h"

namespace brodelia::test {

QByteArray RecordBytes(const std::vector<std::pair<RecipeField, QByteArray>>& fields) {
    QByteArray record(kRecordWidth, ' ');
    record.replace(FieldOffset(RecipeField::Reserved), FieldWidth(RecipeField::Reserved),
                   QByteArray(FieldWidth(RecipeField::Reserved), '\0'));
    for (const auto& [field, bytes] : fields) {
        QByteArray padded = bytes.leftJustified(FieldWidth(field), ' ', true);
        record.replace(FieldOffset(field), FieldWidth(field), padded);
    }
    return record;
}

QByteArray DatabaseBytes(qint16 count, const QList<QByteArray>& records) {
    QByteArray file(2, Qt::Uninitialized);
    qToLittleEndian<qint16>(count, file.data());
    for (const QByteArray& record : records) file += record;
    return file;
}

QByteArray FieldBytes(const QByteArray& file, int k, RecipeField field) {
    return file.mid(RecordFileOffset(k) + FieldOffset(field), FieldWidth(field));
}

int OpenDescriptorCount() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

}  // namespace brodelia::test

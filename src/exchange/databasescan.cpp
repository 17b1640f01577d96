/*
 * Reads a database file and judges what it holds: a two-byte little-endian count followed by
 * records of kRecordWidth bytes. ScanDatabase fills a DatabaseScan in steps, returning early with
 * what is known when the file is missing, unreadable or shorter than the count. LoadedStore then
 * decodes the examined records of such a scan into a new store.
 */
#include "databasescan.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/cp932codec.h"
#include "common/regularfile.h"
#include "store/recordcodec.h"

namespace brodelia {

namespace {

constexpr qint64 kCountBytes = 2;

bool CountsAsLoadable(const DatabaseScan& scan) {
    // Bytes beyond the counted records do not prevent loading; too few whole records do.
    return scan.access == DatabaseScan::Access::Read && scan.hasCount && scan.count >= 0 &&
           scan.count <= kTablePositions && scan.wholeRecords >= scan.count;
}

int ForeignBytesIn(Cp932Codec& codec, const char* bytes, int width) {
    const QString text = codec.decode(QByteArrayView(bytes, width));
    return int(std::count_if(text.cbegin(), text.cend(),
                             [](QChar c) { return IsEscapedByte(c.unicode()); }));
}

void FindForeignBytes(DatabaseScan& scan) {
    Cp932Codec codec;
    for (int k = 1; k <= scan.examinedRecords; ++k) {
        for (RecipeField field : kAllFields) {
            const int count =
                ForeignBytesIn(codec, scan.record(k) + FieldOffset(field), FieldWidth(field));
            if (count > 0) scan.foreign.append({k, field, count});
        }
    }
}

}  // namespace

bool DatabaseScan::loadable() const { return CountsAsLoadable(*this); }

qint64 DatabaseScan::trailingBytes() const {
    if (!hasCount) return size;
    // With a count of 3 and 5 whole records, the two spare records are trailing; if the count
    // cannot be used, just a partial last record is.
    const qint64 records = loadable() ? count : wholeRecords;
    return size - kCountBytes - records * kRecordWidth;
}

const char* DatabaseScan::record(int k) const {
    // k counts from 1 and is not checked: it must not exceed examinedRecords.
    return bytes.constData() + kCountBytes + qint64(kRecordWidth) * (k - 1);
}

std::unique_ptr<RecipeStore> LoadedStore(const DatabaseScan& scan) {
    auto store = std::make_unique<RecipeStore>();
    RecordCodec codec;
    for (int k = 1; k <= scan.examinedRecords; ++k) {
        codec.decode(scan.record(k), store->table.recordToLoad(k, k));
    }
    store->recipeCount = qint16(scan.examinedRecords);
    store->loadedFile = scan.bytes;
    return store;
}

DatabaseScan ScanDatabase(const QString& fileName) {
    DatabaseScan scan;
    FileContents contents =
        ReadRegularFile(fileName, kCountBytes + qint64(kTablePositions) * kRecordWidth);
    // Saved at once, since the QFileInfo calls below may change errno.
    const int error = errno;
    if (contents.status == FileContents::Status::Missing) return scan;
    const QFileInfo info(fileName);
    if (contents.status == FileContents::Status::Unreadable) {
        scan.access =
            info.isFile() ? DatabaseScan::Access::Unreadable : DatabaseScan::Access::NotRegularFile;
        scan.error = QString::fromLocal8Bit(std::strerror(error));
        return scan;
    }
    scan.access = DatabaseScan::Access::Read;
    scan.bytes = std::move(contents.bytes);
    scan.size = std::max<qint64>(info.size(), scan.bytes.size());
    if (scan.bytes.size() < kCountBytes) return scan;

    scan.hasCount = true;
    scan.count = qFromLittleEndian<qint16>(scan.bytes.constData());
    scan.wholeRecords = (scan.size - kCountBytes) / kRecordWidth;
    const qint64 readRecords = (scan.bytes.size() - kCountBytes) / kRecordWidth;
    // wholeRecords must be set by now because loadable() reads it. The limit by readRecords keeps
    // record(k) inside bytes even where the file is larger than what was read.
    scan.examinedRecords =
        int(std::min<qint64>(scan.loadable() ? scan.count : kTablePositions, readRecords));
    FindForeignBytes(scan);
    return scan;
}

}  // namespace brodelia

#include "databasefile.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <optional>

#include "databasemessages.h"
#include "databasesaver.h"
#include "rawfilewriter.h"
#include "recordcodec.h"

namespace brodelia {

namespace {

bool readExactly(QFile& file, char* out, qint64 size) { return file.read(out, size) == size; }

// Reads the file's records into the positions after RecipeCount and returns
// their number, or nothing when the file cannot be opened or read, its count is
// negative, it ends before its count's records, or a record would fall beyond
// the last position. RecipeCount itself is left to the caller.
std::optional<qint16> readRecords(RecipeStore& store, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;

    std::array<char, 2> countBytes;
    if (!readExactly(file, countBytes.data(), countBytes.size())) return std::nullopt;
    const qint16 count = qFromLittleEndian<qint16>(countBytes.data());
    if (count < 0) return std::nullopt;

    RecordCodec codec;
    std::array<char, kRecordWidth> recordBytes;
    for (int k = 1; k <= count; ++k) {
        const int position = store.RecipeCount + k;
        if (position > kTablePositions) return std::nullopt;
        if (!readExactly(file, recordBytes.data(), kRecordWidth)) return std::nullopt;
        codec.decode(recordBytes.data(), store.table.record(position));
    }
    return count;
}

}  // namespace

void LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box) {
    const std::optional<qint16> count = readRecords(store, fileName);
    if (!count) {
        box.ask(ReadErrorPrompt(fileName), kReadErrorTitle, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    store.RecipeCount = qint16(store.RecipeCount + *count);
}

qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box) {
    RawFileWriter writer;
    return DatabaseSaver(box, writer).save(store, fileName);
}

}  // namespace brodelia

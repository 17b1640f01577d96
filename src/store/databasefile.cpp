#include "databasefile.h"

#include <QtEndian>

#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "databasemessages.h"
#include "databasesaver.h"
#include "recordcodec.h"

namespace brodelia {

namespace {

constexpr qsizetype kCountBytes = 2;

// Decodes the file's records into the positions after RecipeCount and returns
// their number, or -1 when the file has no whole count, its count is negative,
// it ends before its count's records, or a record would fall beyond the last
// position. RecipeCount itself is left to the caller.
int readRecords(RecipeStore& store, const QByteArray& bytes) {
    if (bytes.size() < kCountBytes) return -1;
    const qint16 count = qFromLittleEndian<qint16>(bytes.constData());
    if (count < 0) return -1;
    RecordCodec codec;
    for (int k = 1; k <= count; ++k) {
        const int position = store.RecipeCount + k;
        if (position > kTablePositions) return -1;
        const qint64 offset = RecordFileOffset(k);
        if (bytes.size() < offset + kRecordWidth) return -1;
        codec.decode(bytes.constData() + offset, store.table.recordToLoad(position, k));
    }
    return count;
}

}  // namespace

LoadOutcome LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box) {
    // Bytes beyond the last position are never read.
    FileContents file = ReadRegularFile(fileName, RecordFileOffset(kTablePositions + 1));
    store.table.forgetLoadedRecords();
    store.loadedFile.clear();
    const int count =
        file.status == FileContents::Status::Read ? readRecords(store, file.bytes) : -1;
    if (count < 0) {
        store.table.forgetLoadedRecords();
        box.ask(ReadErrorPrompt(fileName), kReadErrorTitle, MessageButtons::Ok, MessageIcon::None);
        return file.status == FileContents::Status::Missing ? LoadOutcome::Missing
                                                            : LoadOutcome::Unreadable;
    }
    store.loadedFile = std::move(file.bytes);
    store.RecipeCount = qint16(store.RecipeCount + count);
    return LoadOutcome::Loaded;
}

qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box,
                    const std::function<bool()>& beforeOpen) {
    SafeFileWriter writer;
    return DatabaseSaver(box, writer).save(store, fileName, beforeOpen);
}

}  // namespace brodelia

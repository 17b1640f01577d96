/*
 * Turns database files into recipe stores and back. A load reads the bytes, decodes them behind
 * the recipes already held, and then hands the store over and reports any failure. The store keeps
 * the file's bytes, and each loaded record knows its number in them, so a save can copy unchanged
 * fields straight from there.
 */
#include "databasefile.h"

#include <QtEndian>
#include <cstring>

#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "databasemessages.h"
#include "databasesaver.h"
#include "recordcodec.h"

namespace brodelia {

namespace {

constexpr qsizetype kCountBytes = 2;

// The count of the file's records, or the reason the bytes cannot be read.
DatabaseError CheckCount(const QByteArray& bytes, int recipeCount, qint16& count) {
    if (bytes.size() < kCountBytes) return DatabaseError::NoCount;
    // Signed, so the bytes FF FF read as -1 and are refused.
    count = qFromLittleEndian<qint16>(bytes.constData());
    if (count < 0) return DatabaseError::NegativeCount;
    if (recipeCount + count > kTablePositions) return DatabaseError::TableFull;
    // Record count + 1 would start where the last promised record ends; longer files pass.
    if (bytes.size() < RecordFileOffset(count + 1)) return DatabaseError::Truncated;
    return DatabaseError::None;
}

}  // namespace

DatabaseError DecodeDatabase(RecipeStore& store, QByteArray bytes) {
    // Origins are record numbers within loadedFile, so both must go together: an origin that
    // outlived its bytes would make EncodeDatabase copy from the wrong file.
    store.table.forgetLoadedRecords();
    store.loadedFile.clear();
    qint16 count = 0;
    const DatabaseError error = CheckCount(bytes, store.recipeCount, count);
    if (error != DatabaseError::None) return error;
    RecordCodec codec;
    for (int k = 1; k <= count; ++k) {
        // With 5 recipes held, file record 1 goes to position 6.
        codec.decode(bytes.constData() + RecordFileOffset(k),
                     store.table.recordToLoad(store.recipeCount + k, k));
    }
    store.loadedFile = std::move(bytes);
    store.recipeCount = qint16(store.recipeCount + count);
    return DatabaseError::None;
}

QByteArray EncodeDatabase(const RecipeStore& store) {
    QByteArray bytes(RecordFileOffset(store.recipeCount + 1), Qt::Uninitialized);
    qToLittleEndian<qint16>(store.recipeCount, bytes.data());
    RecordCodec codec;
    for (int k = 1; k <= store.recipeCount; ++k) {
        char* record = bytes.data() + RecordFileOffset(k);
        const RecordOrigin origin = store.table.origin(k);
        // A record that came from no file has no bytes to copy and is encoded whole.
        if (origin.fileRecord == 0) {
            codec.encode(store.table.record(k), record);
            continue;
        }
        // The copy must come first, since the loop then overwrites just the fields stored since
        // the load.
        std::memcpy(record, store.loadedFile.constData() + RecordFileOffset(origin.fileRecord),
                    kRecordWidth);
        for (RecipeField field : kAllFields) {
            if (origin.stored(field)) codec.encode(store.table.record(k), field, record);
        }
    }
    return bytes;
}

DatabaseRead ReadDatabase(const QString& fileName, RecipeStore into) {
    DatabaseRead read{.store = std::move(into), .fingerprint = {}};
    // Bytes beyond the last position are never read.
    FileContents file = ReadRegularFile(fileName, kDatabaseBytes);
    read.file = file.status;
    read.fingerprint = file.fingerprint;
    if (file.status != FileContents::Status::Read) return read;
    // The bytes were cut off at kDatabaseBytes, so only the fingerprint's size reveals a larger
    // file.
    if (file.fingerprint.size > kMaxDatabaseFileSize) {
        read.error = DatabaseError::TooLarge;
        return read;
    }
    read.error = DecodeDatabase(read.store, std::move(file.bytes));
    return read;
}

LoadOutcome AdoptDatabase(RecipeStore& store, DatabaseRead read, const QString& fileName,
                          MessageBox& box, FileFingerprint* fingerprint) {
    const bool decoded = read.decoded();
    if (fingerprint) *fingerprint = read.fingerprint;
    // The store is taken back even after a failure, because it carries the recipes held before the
    // load.
    store = std::move(read.store);
    if (!decoded) {
        // A read that failed before decoding has not dropped the old origins yet.
        store.table.forgetLoadedRecords();
        store.loadedFile.clear();
        box.ask(ReadErrorPrompt(fileName), kReadErrorTitle, MessageButtons::Ok, MessageIcon::None);
        return read.file == FileContents::Status::Missing ? LoadOutcome::Missing
                                                          : LoadOutcome::Unreadable;
    }
    return LoadOutcome::Loaded;
}

LoadOutcome LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box,
                         FileFingerprint* fingerprint) {
    // The caller's store is moved out for the read and filled again by AdoptDatabase.
    return AdoptDatabase(store, ReadDatabase(fileName, std::move(store)), fileName, box,
                         fingerprint);
}

qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box,
                    const std::function<bool()>& beforeOpen) {
    SafeFileWriter writer;
    // The records are encoded before save runs, so nothing beforeOpen does to the store reaches
    // this file.
    return DatabaseSaver(box, writer).save(EncodeDatabase(store), fileName, beforeOpen);
}

}  // namespace brodelia

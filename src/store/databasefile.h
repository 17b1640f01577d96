#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "common/filefingerprint.h"
#include "common/messagebox.h"
#include "common/regularfile.h"
#include "recipetable.h"

namespace brodelia {

// How a load ended: the caller must not overwrite a file that is there but
// could not be read.
enum class LoadOutcome { Loaded, Missing, Unreadable };

// Why the bytes of a database file cannot be read; None when they can.
enum class DatabaseError {
    None,
    NoCount,        // shorter than the two-byte count
    NegativeCount,  // a count below 0
    Truncated,      // fewer whole records than the count promises
    TableFull,      // a record would fall beyond position 1000
    TooLarge,       // far larger than 1000 records (kMaxDatabaseFileSize)
};

// A file larger than this is no database file of this program, whatever its
// first bytes say: twice the size of a full table.
constexpr qint64 kMaxDatabaseFileSize = 2 * (2 + qint64(kRecordWidth) * kTablePositions);

// Decodes the bytes of a database file into the positions after recipeCount
// and raises recipeCount by the file's count; the store keeps the bytes, so a
// field nobody changes is written back as it was read. On an error the store
// holds what it held before, apart from forgetting where its records came from.
DatabaseError DecodeDatabase(RecipeStore& store, QByteArray bytes);

// The bytes of a database file that holds records 1 to recipeCount: the count,
// then each record; in a loaded record, every field that was not stored anew
// is the very bytes it was read from.
QByteArray EncodeDatabase(const RecipeStore& store);

// A database file read and decoded into a store, before anyone is told how it
// went: the half of a load that needs no box, so it can run on a thread of its
// own while the window is built.
struct DatabaseRead {
    FileContents::Status file = FileContents::Status::Missing;
    DatabaseError error = DatabaseError::None;
    RecipeStore store;
    FileFingerprint fingerprint;  // of the bytes read

    bool decoded() const {
        return file == FileContents::Status::Read && error == DatabaseError::None;
    }
};

// Reads the file and decodes it into `into` with DecodeDatabase.
DatabaseRead ReadDatabase(const QString& fileName, RecipeStore into);

// The other half: the read's store becomes `store`, and a failure is reported as LoadDatabase
// reports it. `fingerprint`, when given, gets the fingerprint of what was read.
LoadOutcome AdoptDatabase(RecipeStore& store, DatabaseRead read, const QString& fileName,
                          MessageBox& box, FileFingerprint* fingerprint = nullptr);

// Reads a database file and decodes it with DecodeDatabase. Any failure (missing or unreadable
// file, anything but a regular file, a negative count, a file shorter than its count promises, a
// record beyond position 1000, a file far larger than 1000 records) shows the box "brodelia File
// '<name>' cannot read." (title "Read ERROR", OK, no icon) and leaves recipeCount as it was.
LoadOutcome LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box,
                         FileFingerprint* fingerprint = nullptr);

// Writes the count and records 1 to recipeCount the crash-safe way
// (SafeFileWriter), asking Abort, Retry or Ignore at every failing step (open,
// count, each record, close). `beforeOpen`, when given, runs as the first part
// of the open step. Returns WriteFailed: 1 when the user chose Abort, or
// Ignore at the open step, which leaves nothing to write to; else 0.
qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box,
                    const std::function<bool()>& beforeOpen = {});

}  // namespace brodelia

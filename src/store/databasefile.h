#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "common/messagebox.h"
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
};

// Decodes the bytes of a database file into the positions after RecipeCount
// and raises RecipeCount by the file's count; the store keeps the bytes, so a
// record nobody changes is written back as it was read. On an error the store
// holds what it held before, apart from forgetting where its records came from.
DatabaseError DecodeDatabase(RecipeStore& store, QByteArray bytes);

// The bytes of a database file that holds records 1 to RecipeCount: the count,
// then each record, an unchanged one as the very bytes it was read from.
QByteArray EncodeDatabase(const RecipeStore& store);

// Reads a database file and decodes it with DecodeDatabase. Any failure (missing or unreadable
// file, anything but a regular file, a negative count, a file shorter than its count promises, a
// record beyond position 1000) shows the box "brodelia File '<name>' cannot read." (title "Read
// ERROR", OK, no icon) and leaves RecipeCount as it was.
LoadOutcome LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box);

// Writes the count and records 1 to RecipeCount the crash-safe way
// (SafeFileWriter), asking Abort, Retry or Ignore at every failing step (open,
// count, each record, close). `beforeOpen`, when given, runs as the first part
// of the open step. Returns WriteFailed: 1 when the user chose Abort, or
// Ignore at the open step, which leaves nothing to write to; else 0.
qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box,
                    const std::function<bool()>& beforeOpen = {});

}  // namespace brodelia

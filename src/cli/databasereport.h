#pragma once

#include <QString>
#include <QStringList>

#include "exchange/databasescan.h"
#include "store/databasefilenames.h"
#include "store/folderlock.h"
#include "store/recipetable.h"

namespace brodelia::cli {

// Every text below is in the command line's language.

// Why the window would not load a scanned file, one reason a line; empty for
// a file it loads.
QStringList DamageReasons(const DatabaseScan& scan);

// Why a file cannot be read at all (missing, not a regular file, unreadable),
// or nothing when it was read.
QString AccessProblem(const DatabaseScan& scan);

// Why a file cannot be read as a collection: it cannot be read at all, or the
// window would not load it; nothing when it can.
QString CollectionProblem(const DatabaseScan& scan);
// A file that was read but that the window would not load: salvage helps.
bool IsDamaged(const DatabaseScan& scan);

// Why the files of a command cannot be locked, for an error line.
QString LockRefusal(const FolderLock::Taken& taken);

// The new files that saves of `fileName` that were cut short left beside it,
// one line each, for `check`.
QStringList LeftoverLines(const QString& fileName);

// A record for the messages: "record 3 (肉じゃが)".
QString RecordLabel(const RecipeTable& table, int k);

// A field's name: "Method", or in Japanese the screen's caption "作り方".
QString LocalFieldName(RecipeField field);

}  // namespace brodelia::cli

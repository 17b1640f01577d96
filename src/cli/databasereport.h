#pragma once

#include <QString>
#include <QStringList>

#include "exchange/databasescan.h"
#include "store/databasefilenames.h"
#include "store/recipetable.h"

namespace brodelia::cli {

// Why a file cannot be read, and what to do about a damaged collection.
inline const QString kSalvageHint =
    QStringLiteral("`brodelia salvage` writes its whole records to a new file.");

// Why the window would not load a scanned file, one reason a line; empty for
// a file it loads.
QStringList DamageReasons(const DatabaseScan& scan);

// Why a file cannot be read at all (missing, not a regular file, unreadable),
// or nothing when it was read.
QString AccessProblem(const DatabaseScan& scan);

// A record for the messages: "record 3 (肉じゃが)".
QString RecordLabel(const RecipeTable& table, int k);

}  // namespace brodelia::cli

#pragma once

#include <QString>
#include <QStringList>

#include "exchange/databasescan.h"
#include "store/recipetable.h"

namespace brodelia::cli {

// The collection the window opens, in the current folder.
inline const QString kDefaultDatabase = QStringLiteral("brodelia.dat");

// Why the window would not load a scanned file, one reason a line; empty for
// a file it loads.
QStringList DamageReasons(const DatabaseScan& scan);

// Why a file cannot be read at all (missing, not a regular file, unreadable),
// or nothing when it was read.
QString AccessProblem(const DatabaseScan& scan);

// A record for the messages: "record 3 (肉じゃが)".
QString RecordLabel(const RecipeTable& table, int k);

}  // namespace brodelia::cli

#pragma once

#include <QString>

namespace brodelia {

// The database file and its exit copy, by their bare names: both live in the
// current working directory.
inline const QString kDatabaseFile = QStringLiteral("brodelia.dat");
inline const QString kExitCopyFile = QStringLiteral("brodback.dat");

}  // namespace brodelia

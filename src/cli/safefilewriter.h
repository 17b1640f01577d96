#pragma once

#include <QByteArray>
#include <QString>

namespace brodelia::cli {

// Writes a whole file the crash-safe way: a new file in the same folder,
// flushed to the disk, renamed over the old one, and the folder flushed, so a
// crash leaves either the old file or the new one. Only a regular file is
// replaced. Returns an empty text on success, else what went wrong.
QString WriteFileSafely(const QString& fileName, const QByteArray& bytes);

}  // namespace brodelia::cli

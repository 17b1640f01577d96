#pragma once

#include <QByteArray>
#include <QString>

#include "bilingualtext.h"

namespace brodelia {

// Writes an export file whole through the program's crash-safe writer: a
// crash, a full disk or a failed step leaves the old file as it was. Returns
// an empty message on success, else what went wrong, in both languages.
BilingualMessage WriteOutputFile(const QString& fileName, const QByteArray& bytes);

}  // namespace brodelia

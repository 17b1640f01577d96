#pragma once

#include <QString>

#include "common/messagebox.h"
#include "recipetable.h"

namespace brodelia {

// Appends the records of a database file after RecipeCount and raises it by the
// file's count. Any failure (missing or unreadable file, a negative count, a file
// shorter than its count promises, a record beyond position 1000) shows the box
// "brodelia File '<name>' cannot read." (title "Read ERROR", OK, no icon) and
// leaves RecipeCount as it was.
void LoadDatabase(RecipeStore& store, const QString& fileName, MessageBox& box);

// Writes the count and records 1 to RecipeCount without truncating the file,
// asking Abort, Retry or Ignore at every failing step (open, count, each record,
// close). Returns WriteFailed: 1 exactly when the user chose Abort, else 0.
qint16 SaveDatabase(const RecipeStore& store, const QString& fileName, MessageBox& box);

}  // namespace brodelia

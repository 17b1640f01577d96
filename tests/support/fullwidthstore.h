#pragma once

#include <QString>
#include <memory>

#include "store/recipetable.h"

namespace brodelia {

// `count` recipes whose text fields are full-width characters through and
// through, every field filled to its width: the heaviest table the program holds.
// Each name ends in its recipe's number in full-width digits, so no two names
// are alike.
std::unique_ptr<RecipeStore> FullWidthStore(int count);

// Writes FullWidthStore(count) as the database file `path`; false when the
// write failed.
bool WriteFullWidthDatabase(int count, const QString& path);

}  // namespace brodelia

#pragma once

#include <memory>

#include "store/recipetable.h"

namespace brodelia {

// `count` recipes whose text fields are full-width characters through and
// through, every field filled to its width: the heaviest table the program holds.
std::unique_ptr<RecipeStore> FullWidthStore(int count);

}  // namespace brodelia

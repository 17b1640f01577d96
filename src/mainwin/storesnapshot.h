#pragma once

#include <memory>

#include "screen/screenvalue.h"
#include "store/recipetable.h"

namespace brodelia {

// A copy of recipes 1 to recipeCount for work on another thread, which reads
// it while the window may change its own: each record is copied with where it
// came from, the file's bytes shared, so the copy exports as the store would.
std::shared_ptr<const RecipeStore> StoreSnapshot(const RecipeStore& store);

// The recipe the screen shows, as its boxes hold it, as recipe 1 of a store
// of its own.
std::shared_ptr<const RecipeStore> ScreenRecipe(const ScreenValue& screen);

}  // namespace brodelia

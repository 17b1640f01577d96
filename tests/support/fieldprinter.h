#pragma once

#include <ostream>

#include "store/recipefield.h"

namespace brodelia {

// Shows a field by its name in GoogleTest's messages and case lists instead of a
// byte dump. It stands in the field's namespace, where GoogleTest looks for it.
inline void PrintTo(RecipeField field, std::ostream* out) {
    constexpr const char* kNames[] = {"Name",          "Genre",  "Calories",
                                      "ExchangeUnits", "Salt",   "Reserved",
                                      "Ingredients",   "Method", "Memo"};
    *out << kNames[int(field)];
}

}  // namespace brodelia

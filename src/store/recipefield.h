#pragma once

#include <array>

namespace brodelia {

// The nine fields of a recipe, in record order (the order of the database file).
// The screen shows salt before units; the record keeps units before salt.
enum class RecipeField {
    Name,
    Genre,
    Calories,
    ExchangeUnits,
    Salt,
    Reserved,
    Ingredients,
    Method,
    Memo
};

inline constexpr int kFieldCount = 9;

inline constexpr std::array<RecipeField, kFieldCount> kAllFields = {
    RecipeField::Name,          RecipeField::Genre,  RecipeField::Calories,
    RecipeField::ExchangeUnits, RecipeField::Salt,   RecipeField::Reserved,
    RecipeField::Ingredients,   RecipeField::Method, RecipeField::Memo,
};

// Width of a field in characters (in memory) and in bytes (in the file).
constexpr int FieldWidth(RecipeField field) {
    constexpr std::array<int, kFieldCount> widths = {40, 20, 4, 4, 4, 4, 400, 1600, 200};
    return widths[static_cast<int>(field)];
}

// Offset of a field from the start of its record, in characters or bytes.
constexpr int FieldOffset(RecipeField field) {
    int offset = 0;
    for (int i = 0; i < static_cast<int>(field); ++i)
        offset += FieldWidth(static_cast<RecipeField>(i));
    return offset;
}

inline constexpr int kRecordWidth = 2276;
static_assert(FieldOffset(RecipeField::Memo) + FieldWidth(RecipeField::Memo) == kRecordWidth);

}  // namespace brodelia

#pragma once

#include <QtGlobal>
#include <array>

#include "store/recipefield.h"

namespace brodelia::test {

// The database file's layout as it is written down for it, independently of the
// program's own constants: a two-byte count, then records of 2276 bytes, and room
// for 1000 recipes in the table.
inline constexpr qsizetype kCountBytes = 2;
inline constexpr qsizetype kRecordBytes = 2276;
inline constexpr int kTableRoom = 1000;

// Where a field stands in its record: its offset and its size in bytes, which is
// also its width in characters in memory.
struct FieldPlace {
    int offset;
    int size;
};

constexpr FieldPlace FilePlace(RecipeField field) {
    struct FieldLayout {
        RecipeField field;
        FieldPlace place;
    };
    constexpr std::array<FieldLayout, 9> layout = {{
        {RecipeField::Name, {0, 40}},
        {RecipeField::Genre, {40, 20}},
        {RecipeField::Calories, {60, 4}},
        {RecipeField::ExchangeUnits, {64, 4}},
        {RecipeField::Salt, {68, 4}},
        {RecipeField::Reserved, {72, 4}},
        {RecipeField::Ingredients, {76, 400}},
        {RecipeField::Method, {476, 1600}},
        {RecipeField::Memo, {2076, 200}},
    }};
    for (const FieldLayout& entry : layout) {
        if (entry.field == field) return entry.place;
    }
    return {0, 0};
}

}  // namespace brodelia::test

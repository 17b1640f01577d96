#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// The collection in the MealMaster exchange format, UTF-8: each recipe between
// an "MMMMM----- Recipe via Meal-Master" line and an "MMMMM" line, with its
// title, its genre as the category, a yield of 4 servings, one ingredient line
// per line of the ingredients (in the text column), the method as directions,
// and after them the memo and the three values on lines of their own
// ("一口メモ: ", "熱量: ", "塩分: ", "DM単位: "), which the import reads back.
QByteArray ExportMealMaster(const RecipeStore& store);

// Reads every recipe of a MealMaster file (the "MMMMM" and the "-----" forms).
ImportOutcome ImportMealMaster(QByteArrayView bytes);

// Whether a line opens a MealMaster recipe.
bool IsMealMasterHeader(QStringView line);

}  // namespace brodelia

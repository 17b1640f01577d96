#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// The collection in the MealMaster exchange format, UTF-8, laid out as the
// peer recipe managers read it: each recipe between an "MMMMM----- Recipe via
// Meal-Master" line and an "MMMMM" line, with its title, its genre as the
// category, a yield of 4 servings, its ingredient lines in the text column
// (a line too long for the column goes on "-" continuation lines), then each
// line of the method and of the memo as a paragraph of its own, hard-wrapped
// to 74 columns and indented by two spaces, the memo's first after "一口メモ: ",
// and the three values as paragraphs ("熱量: ", "塩分: ", "DM単位: "). A line
// naming this program after each recipe's end line tells the import that the
// recipe is one of its own, whose texts come back exactly: a hard wrap is
// joined as it was cut, a paragraph is a line. An ingredient text that starts
// with "-" has a "・" put before the dash, so that no reader takes it for a
// continuation. A tab is written as a space.
QByteArray ExportMealMaster(const RecipeStore& store);

// Reads every recipe of a MealMaster file (the "MMMMM" and the "-----" forms).
// This program's own recipes come back as they were exported. Another
// program's recipe has its one- or two-column ingredient lines read a line per
// ingredient (continuations joined, group headings and blank-line groups kept
// in the ingredients), its yield kept as written, and its hard-wrapped
// directions joined into paragraphs. A recipe without its end line is left out
// and named; a file without a recipe that can be read is refused.
ImportOutcome ImportMealMaster(QByteArrayView bytes);

// Whether a line opens a MealMaster recipe.
bool IsMealMasterHeader(QStringView line);

}  // namespace brodelia

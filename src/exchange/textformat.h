#pragma once

#include <QByteArray>

#include "store/recipetable.h"

namespace brodelia {

// Every recipe of the collection as the recipe text file's block, in UTF-8.
QByteArray ExportText(const RecipeStore& store);

}  // namespace brodelia

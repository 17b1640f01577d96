/*
 * Walks the store's recipes in number order, turns the fields of each into a text block and joins
 * the blocks into one byte array; an empty store gives an empty array.
 */
#include "textformat.h"

#include "recipeblock/recipeblock.h"

namespace brodelia {

QByteArray ExportText(const RecipeStore& store) {
    QString out;
    // Recipes are numbered from 1, so the last one is recipeCount itself.
    for (int k = 1; k <= store.recipeCount; ++k) {
        const auto field = [&](RecipeField f) { return store.table.readField(k, f); };
        out += FormatRecipeBlock({.name = field(RecipeField::Name),
                                  .genre = field(RecipeField::Genre),
                                  .calories = field(RecipeField::Calories),
                                  .salt = field(RecipeField::Salt),
                                  .units = field(RecipeField::ExchangeUnits),
                                  .ingredients = field(RecipeField::Ingredients),
                                  .method = field(RecipeField::Method),
                                  .memo = field(RecipeField::Memo)});
    }
    return out.toUtf8();
}

}  // namespace brodelia

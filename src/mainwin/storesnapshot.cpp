/*
 * Builds stores that stand apart from the live one, either from its counted records or from the
 * screen's boxes as a single record. Both come back as shared pointers to const, so a holder can
 * go on reading a store but not change it through that pointer.
 */
#include "storesnapshot.h"

#include <array>
#include <utility>

namespace brodelia {

namespace {

// Reserved has no box in this map, so ScreenRecipe stores it separately as empty text.
constexpr std::array<std::pair<ScreenBox, RecipeField>, 8> kRecipeBoxes = {{
    {ScreenBox::Name, RecipeField::Name},
    {ScreenBox::Genre, RecipeField::Genre},
    {ScreenBox::Calories, RecipeField::Calories},
    {ScreenBox::Salt, RecipeField::Salt},
    {ScreenBox::Units, RecipeField::ExchangeUnits},
    {ScreenBox::Ingredients, RecipeField::Ingredients},
    {ScreenBox::Method, RecipeField::Method},
    {ScreenBox::Memo, RecipeField::Memo},
}};

}  // namespace

std::shared_ptr<const RecipeStore> StoreSnapshot(const RecipeStore& store) {
    auto copy = std::make_shared<RecipeStore>();
    for (int k = 1; k <= store.recipeCount; ++k) {
        copy->table.copyRecordFrom(store.table, k);
    }
    copy->recipeCount = store.recipeCount;
    copy->currentIndex = store.currentIndex;
    copy->loadedFile = store.loadedFile;
    return copy;
}

std::shared_ptr<const RecipeStore> ScreenRecipe(const ScreenValue& screen) {
    auto recipe = std::make_shared<RecipeStore>();
    for (const auto& [box, field] : kRecipeBoxes) {
        recipe->table.storeField(1, field, screen.boxText(box));
    }
    recipe->table.storeField(1, RecipeField::Reserved, QString());
    // Records are counted from 1 to recipeCount, so with a count of 0 the record just stored would
    // be passed over.
    recipe->recipeCount = 1;
    recipe->currentIndex = 1;
    return recipe;
}

}  // namespace brodelia

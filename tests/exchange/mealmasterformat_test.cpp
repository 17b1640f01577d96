#include "exchange/mealmasterformat.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::StoreOf;
using test::U;
using test::Utf8;

std::unique_ptr<RecipeStore> Nikujaga() {
    return StoreOf({{{RecipeField::Name, U(u"肉じゃが")},
                     {RecipeField::Genre, U(u"和食")},
                     {RecipeField::Calories, QStringLiteral("280")},
                     {RecipeField::Salt, QStringLiteral("1.5")},
                     {RecipeField::ExchangeUnits, QStringLiteral("3.5")},
                     {RecipeField::Ingredients, U(u"じゃがいも 4個\r\n牛肉 200g")},
                     {RecipeField::Method, U(u"切る。\r\n\r\n煮る。")},
                     {RecipeField::Memo, U(u"冷めると\r\nおいしい")}}});
}

TEST(MealMasterExport, WritesTheClassicLayout) {
    EXPECT_EQ(ExportMealMaster(*Nikujaga()), Utf8(u"MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                                                  u"\n"
                                                  u"      Title: 肉じゃが\n"
                                                  u" Categories: 和食\n"
                                                  u"      Yield: 4 servings\n"
                                                  u"\n"
                                                  u"           じゃがいも 4個\n"
                                                  u"           牛肉 200g\n"
                                                  u"\n"
                                                  u"切る。\n\n煮る。\n"
                                                  u"\n"
                                                  u"一口メモ: 冷めると\nおいしい\n"
                                                  u"熱量: 280 kcal\n"
                                                  u"塩分: 1.5 g\n"
                                                  u"DM単位: 3.5\n"
                                                  u"\n"
                                                  u"MMMMM\n"
                                                  u"\n"));
}

TEST(MealMasterImport, ReadsItsOwnExportBack) {
    const auto store = Nikujaga();
    const ImportOutcome outcome =
        ImportMealMaster(ExportMealMaster(*store) + ExportMealMaster(*store));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 2);
    EXPECT_EQ(outcome.recipes[1].line, 22);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), U(u"肉じゃが"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Genre), U(u"和食"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(u"じゃがいも 4個\r\n牛肉 200g"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(u"切る。\r\n\r\n煮る。"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), U(u"冷めると\r\nおいしい"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("280"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), QStringLiteral("1.5"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::ExchangeUnits), QStringLiteral("3.5"));
}

TEST(MealMasterImport, ReadsAPeerProgramsRecipeWithAmountsUnitsSectionsAndContinuations) {
    const ImportOutcome outcome = ImportMealMaster(
        "---------- Recipe via Meal-Master (tm) v8.02\r\n"
        "\r\n"
        "      Title: Miso Soup\r\n"
        " Categories: Soups, Japanese\r\n"
        "   Servings:  4\r\n"
        "\r\n"
        "      4 c  Dashi\r\n"
        "    1/4 c  Miso paste, white or red,\r\n"
        "           -to taste\r\n"
        "MMMMM--------------------------GARNISH-------------------------\r\n"
        "      2    Green onions\r\n"
        "\r\n"
        "  Heat the dashi.\r\n"
        "  Stir in the miso.\r\n"
        "\r\n"
        "-----\r\n");
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), QStringLiteral("Miso Soup"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Genre), QStringLiteral("Soups, Japanese"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients),
              QStringLiteral("4 c Dashi\r\n1/4 c Miso paste, white or red, to taste\r\n"
                             "GARNISH\r\n2 Green onions"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method),
              QStringLiteral("  Heat the dashi.\r\n  Stir in the miso."));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("<none>"));
}

struct BadMealMasterCase {
    const char* name;
    const char* text;
    int line;
    int recipe;
};

class BadMealMaster : public ::testing::TestWithParam<BadMealMasterCase> {};

TEST_P(BadMealMaster, IsRefusedNamingTheRecipe) {
    const ImportOutcome outcome = ImportMealMaster(GetParam().text);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line);
    EXPECT_EQ(outcome.error->recipe, GetParam().recipe);
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadMealMaster,
    ::testing::Values(
        BadMealMasterCase{"NoEndLine",
                          "MMMMM----- Recipe via Meal-Master\n\n Title: A\n\nx\nMMMMM\n"
                          "MMMMM----- Recipe via Meal-Master\n\n Title: B\n\n  1 c rice\n",
                          7, 2},
        BadMealMasterCase{"NextRecipeBeforeTheEnd",
                          "\nMMMMM----- Recipe via Meal-Master\n Title: A\n"
                          "MMMMM----- Recipe via Meal-Master\n Title: B\nMMMMM\n",
                          2, 1},
        BadMealMasterCase{"NoRecipe", "just some text\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brodelia

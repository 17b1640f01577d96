#include "exchange/csvformat.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::StoreOf;
using test::U;
using test::Utf8;

TEST(CsvExport, WritesTheCaptionsAndOneQuotedWhereNeededRowPerRecipe) {
    const auto store = StoreOf({{{RecipeField::Name, U(u"肉じゃが")},
                                 {RecipeField::Genre, U(u"和食")},
                                 {RecipeField::Calories, QStringLiteral("280")},
                                 {RecipeField::Salt, QStringLiteral("1.5")},
                                 {RecipeField::ExchangeUnits, QStringLiteral("3.5")},
                                 {RecipeField::Ingredients, U(u"芋\r\n肉")},
                                 {RecipeField::Method, U(u"煮る, \"弱火\"")},
                                 {RecipeField::Memo, QString()}},
                                {{RecipeField::Name, QStringLiteral("b")}}});
    EXPECT_EQ(ExportCsv(*store),
              QByteArray("\xEF\xBB\xBF") +
                  Utf8(u"料理名,ジャンル,熱量,塩分,DM単位,材料,作り方,一口メモ\r\n"
                       u"肉じゃが,和食,280,1.5,3.5,\"芋\r\n肉\",\"煮る, \"\"弱火\"\"\",\r\n"
                       u"b,,,,,,,\r\n"));
}

TEST(CsvImport, ReadsItsOwnExportBack) {
    const auto store = StoreOf({{{RecipeField::Name, U(u"卵焼き")},
                                 {RecipeField::Calories, QStringLiteral("150")},
                                 {RecipeField::Method, U(u"混ぜる\r\n\r\n\"焼く\", 返す")},
                                 {RecipeField::Memo, U(u"お弁当")}}});
    const ImportOutcome outcome = ImportCsv(ExportCsv(*store));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(recipe.line, 2);
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), U(u"卵焼き"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("150"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(u"混ぜる\r\n\r\n\"焼く\", 返す"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), U(u"お弁当"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Reserved), QStringLiteral("<none>"));
}

TEST(CsvImport, TakesColumnsInAnyOrderAndRowsEndedByLineFeeds) {
    const ImportOutcome outcome =
        ImportCsv(Utf8(u"一口メモ,料理名\n\"一行目\n二行目\",カレー\n\nなし,うどん"));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 2);
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Memo), U(u"一行目\r\n二行目"));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Name), U(u"カレー"));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Genre), QStringLiteral("<none>"));
    EXPECT_EQ(outcome.recipes[1].line, 5);
    EXPECT_EQ(FieldOf(outcome.recipes[1], RecipeField::Name), U(u"うどん"));
}

struct BadCsvCase {
    const char* name;
    const char16_t* csv;
    int line;
};

class BadCsv : public ::testing::TestWithParam<BadCsvCase> {};

TEST_P(BadCsv, IsRefusedWithItsLine) {
    const ImportOutcome outcome = ImportCsv(Utf8(GetParam().csv));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line) << outcome.error->what.toStdString();
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadCsv,
    ::testing::Values(BadCsvCase{"UnclosedQuote", u"料理名,材料\r\nA,x\r\nB,\"芋\r\n肉\r\n", 3},
                      BadCsvCase{"TextAfterTheClosingQuote", u"料理名,材料\nA,\"x\"y\n", 2},
                      BadCsvCase{"QuoteInsideAPlainField", u"料理名,材料\nA,x\"y\n", 2},
                      BadCsvCase{"MoreFieldsThanTheHeader", u"料理名,材料\nA,x\nB,y,z\n", 3},
                      BadCsvCase{"UnknownCaption", u"料理名,Price\nA,3\n", 1},
                      BadCsvCase{"Empty", u"", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brodelia

/*
 * Checks the CSV export byte for byte and the import by the recipes, unreadable rows and errors it
 * returns. The export writes UTF-8 with a byte order mark, a header of eight captions and one row
 * per recipe; the import finds its columns by those captions, whatever their order. A fault in the
 * header or the quoting refuses the whole file, whereas a row with too many cells is put aside and
 * the others are read. Line numbers are those of the file, so a line break in a quoted cell counts
 * too.
 */
#include "exchange/csvformat.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::StoreOf;
using test::U;
using test::Utf8;

// Genre begins with a quote, which is doubled and then enclosed, hence three quotes in a row. The
// blanks that pad the stored fields are not written, so 280 has none after it. The second recipe
// has a name alone and still gets seven commas, keeping eight cells in its row.
TEST(CsvExport, WritesTheCaptionsAndOneQuotedWhereNeededRowPerRecipe) {
    const auto store = StoreOf({{{RecipeField::Name, U(u"肉じゃが")},
                                 {RecipeField::Genre, U(u"\"定番\"和食")},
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
                       u"肉じゃが,\"\"\"定番\"\"和食\",280,1.5,3.5,\"芋\r\n肉\",\"煮る, "
                       u"\"\"弱火\"\"\",\r\n"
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
    // Reserved has no column, so the import must leave it unset rather than empty.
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

void PrintTo(const BadCsvCase& c, std::ostream* out) { *out << c.name; }

class BadCsv : public ::testing::TestWithParam<BadCsvCase> {};

TEST_P(BadCsv, IsRefusedWithItsLine) {
    const ImportOutcome outcome = ImportCsv(Utf8(GetParam().csv));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line) << outcome.error->what.english.toStdString();
    // A refused file must give nothing, even where good rows came before the fault.
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadCsv,
    ::testing::Values(BadCsvCase{"UnclosedQuote", u"料理名,材料\r\nA,x\r\nB,\"芋\r\n肉\r\n", 3},
                      BadCsvCase{"TextAfterTheClosingQuote", u"料理名,材料\nA,\"x\"y\n", 2},
                      BadCsvCase{"QuoteInsideAPlainField", u"料理名,材料\nA,x\"y\n", 2},
                      BadCsvCase{"UnknownCaption", u"料理名,Price\nA,3\n", 1},
                      BadCsvCase{"NoNameColumn", u"ジャンル,材料\n和食,x\n", 1},
                      BadCsvCase{"ACaptionTwice", u"料理名,材料,\"材料 \"\nA,x,y\n", 1},
                      BadCsvCase{"Empty", u"", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Surrounding blanks are dropped from a caption whether they are inside its quotes or bare.
TEST(CsvImport, ReadsCaptionsQuotedOrNotWithSpaceAroundThemInAnyOrder) {
    const ImportOutcome outcome =
        ImportCsv(Utf8(u"\" 材料 \",作り方 ,\"料理名\"\r\n\"米\r\n水\",炊く,ご飯\r\n"));
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Name), U(u"ご飯"));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Ingredients), U(u"米\r\n水"));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Method), U(u"炊く"));
}

TEST(CsvImport, NamesTheCaptionsItKnowsWhenAHeaderHasAnother) {
    const ImportOutcome outcome = ImportCsv(Utf8(u"料理名, Price \nA,3\n"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->what.english,
              U(u"column 2 has the caption \"Price\", which is not one of 料理名, ジャンル, 熱量, "
                u"塩分, DM単位, 材料, 作り方, 一口メモ"));
}

TEST(CsvImport, LeavesOutARowOfMoreCellsNamingItsLineAndReadsTheOthers) {
    const ImportOutcome outcome =
        ImportCsv(Utf8(u"料理名,材料\nA,x\nB,y,z\n\"C\",\"1\n2\"\nD,w,,\n"));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.unreadable.size(), 1);
    EXPECT_EQ(outcome.unreadable[0].line, 3);
    EXPECT_EQ(outcome.unreadable[0].recipe, 2);
    EXPECT_EQ(outcome.unreadable[0].what.english,
              QStringLiteral("3 cells in a row, the header has 2"));
    ASSERT_EQ(outcome.recipes.size(), 3);
    EXPECT_EQ(FieldOf(outcome.recipes[1], RecipeField::Name), QStringLiteral("C"));
    EXPECT_EQ(outcome.recipes[1].ordinal, 3);
    EXPECT_EQ(outcome.recipes[1].line, 4);
    // A spreadsheet pads a row with empty cells: they hold nothing to lose.
    EXPECT_EQ(FieldOf(outcome.recipes[2], RecipeField::Name), QStringLiteral("D"));
    EXPECT_EQ(FieldOf(outcome.recipes[2], RecipeField::Ingredients), QStringLiteral("w"));
}

// The two empty cells at the end of the header do not count, so the header has 2. Row A is padded
// alike and is read; row B has text in its fourth cell, under no caption, and is put aside.
TEST(CsvImport, TakesAHeaderPaddedWithEmptyCellsAsItsCaptions) {
    const ImportOutcome outcome = ImportCsv(Utf8(u"料理名,材料,,\r\nA,x,,\r\nB,y,,z\r\n"));
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Ingredients), QStringLiteral("x"));
    ASSERT_EQ(outcome.unreadable.size(), 1);
    EXPECT_EQ(outcome.unreadable[0].what.english,
              QStringLiteral("4 cells in a row, the header has 2"));
}

TEST(CsvImport, SkipsRowsOfEmptyCellsAsBlankLines) {
    const ImportOutcome outcome = ImportCsv(Utf8(u"料理名,材料\r\n,\r\nA,x\r\n,,,\r\n"));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(outcome.recipes[0].ordinal, 1);
    EXPECT_EQ(outcome.recipes[0].line, 3);
}

// Cells a spreadsheet would run as formulas, and cells that start with the
// apostrophe the export guards them with.
TEST(CsvExport, GuardsCellsThatASpreadsheetWouldRunAndTheImportReadsThemBack) {
    // None of these cells may hold a comma or a line break, because the test finds the written
    // cell by plain splitting. The last one has its equals sign inside the text and must be
    // written without the guard.
    const std::vector<QString> cells = {QStringLiteral("=HYPERLINK(\"x\")"),
                                        QStringLiteral("+81 3"),
                                        QStringLiteral("-1"),
                                        QStringLiteral("@SUM(A1)"),
                                        QStringLiteral("\tx"),
                                        QStringLiteral("'quoted'"),
                                        QStringLiteral("''"),
                                        QStringLiteral("'=1"),
                                        QStringLiteral("a=1")};
    for (const QString& cell : cells) {
        const auto store = StoreOf({{{RecipeField::Name, QStringLiteral("n")},
                                     {RecipeField::Genre, cell},
                                     {RecipeField::Method, cell}}});
        const QByteArray csv = ExportCsv(*store);
        const QString row = QString::fromUtf8(csv).split(QStringLiteral("\r\n"))[1];
        const QStringList written = row.split(u',');
        ASSERT_GE(written.size(), 7) << row.toStdString();
        if (cell == QStringLiteral("a=1")) {
            EXPECT_EQ(written[1], cell);
        } else {
            // The guard comes first in the cell, or just after the opening quote where quoting is
            // needed, as for the HYPERLINK cell with its own quotes. Cells that begin with an
            // apostrophe anyway would pass here without a guard; reading them back below is what
            // tests them.
            EXPECT_TRUE(written[1].startsWith(u'\'') ||
                        written[1].startsWith(QStringLiteral("\"'")))
                << row.toStdString();
        }
        const ImportOutcome outcome = ImportCsv(csv);
        ASSERT_FALSE(outcome.error);
        ASSERT_EQ(outcome.recipes.size(), 1);
        EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Genre), cell);
        EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Method), cell);
    }
}

// The comma in the name and the line break in the memo call for quotes. The memo is guarded once,
// before its first dash; the dash that begins its second line is inside the cell and stays bare.
TEST(CsvExport, WritesTheGuardInsideTheQuotes) {
    const auto store = StoreOf({{{RecipeField::Name, QStringLiteral("=1,2")},
                                 {RecipeField::Memo, QStringLiteral("-\r\n- b")}}});
    EXPECT_EQ(ExportCsv(*store),
              QByteArray("\xEF\xBB\xBF") +
                  Utf8(u"料理名,ジャンル,熱量,塩分,DM単位,材料,作り方,一口メモ\r\n"
                       u"\"'=1,2\",,,,,,,\"'-\r\n- b\"\r\n"));
}

}  // namespace
}  // namespace brodelia

/*
 * Builds small recipe stores, writes them out with ExportMealMaster and reads text back with
 * ImportMealMaster, comparing both sides with literal expectations. The export tests pin the
 * layout itself. The round-trip tests feed exported bytes straight back, either with the program's
 * mark, where the compared fields must return unchanged, or with the mark cut out, so that the
 * reader has only the recipe's own lines to judge by. The remaining import tests use hand-written
 * text and data files laid out as other programs write them, then files with missing end lines.
 * Field texts break lines with CRLF throughout, while the exported file uses a bare LF.
 */
#include "exchange/mealmasterformat.h"

#include <gtest/gtest.h>

#include <QFile>

#include "exchange/recipetexts.h"
#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::StoreOf;
using test::U;
using test::Utf8;

// The method holds an empty line and the memo two lines, so that one export shows how breaks
// inside a text are written. The values are bare numbers, which makes it visible that the units in
// the file come from the export.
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

// The data directory macro must expand to a string literal, because it is pasted together with "/"
// at compile time. The check is an EXPECT since ASSERT macros cannot be used in a function that
// returns a value. When the file cannot be opened the test is marked failed, an empty array comes
// back, and the caller's own size checks then stop it.
QByteArray DataFile(const char* name) {
    QFile file(QStringLiteral(BRODELIA_MEALMASTER_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The recipe as a reader that does not know this program's mark takes it.
QByteArray WithoutTheMark(QByteArray exported) {
    // The argument is a copy, so the replacement in place leaves the caller's bytes alone. The
    // text must match the mark exactly, line end included. If the mark in the export changes, this
    // replaces nothing and the tests that depend on a missing mark read a marked file instead.
    return exported.replace("Exported by Brodelia\n", "");
}

TEST(MealMasterExport, WritesTheClassicLayoutWithTheMemoAndTheValuesAsParagraphs) {
    // Each line of the method becomes a paragraph indented by two spaces. The empty line in the
    // method is therefore a line of just two spaces between two blank ones, which keeps it apart
    // from the blank lines that merely separate paragraphs. The labelled memo and values start at
    // the left margin, but the second memo line is indented like the method. The units are added
    // here, so 280 becomes "280 kcal", and the mark follows the end line, outside the recipe.
    EXPECT_EQ(ExportMealMaster(*Nikujaga()), Utf8(u"MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                                                  u"\n"
                                                  u"      Title: 肉じゃが\n"
                                                  u" Categories: 和食\n"
                                                  u"      Yield: 4 servings\n"
                                                  u"\n"
                                                  u"           じゃがいも 4個\n"
                                                  u"           牛肉 200g\n"
                                                  u"\n"
                                                  u"  切る。\n"
                                                  u"\n"
                                                  u"  \n"
                                                  u"\n"
                                                  u"  煮る。\n"
                                                  u"\n"
                                                  u"一口メモ: 冷めると\n"
                                                  u"\n"
                                                  u"  おいしい\n"
                                                  u"\n"
                                                  u"熱量: 280 kcal\n"
                                                  u"\n"
                                                  u"塩分: 1.5 g\n"
                                                  u"\n"
                                                  u"DM単位: 3.5\n"
                                                  u"\n"
                                                  u"MMMMM\n"
                                                  u"Exported by Brodelia\n"
                                                  u"\n"));
}

TEST(MealMasterExport, PutsALongIngredientOnContinuationLinesWithinTheColumn) {
    const auto store =
        StoreOf({{{RecipeField::Name, U(u"a")},
                  {RecipeField::Ingredients, U(u"Freshly grated Parmesan cheese, to taste\r\n"
                                               u"鶏もも肉（皮を取り除いて一口大に切る）２枚")}}});
    // Width is counted in columns, not characters. The first Japanese line holds 14 full-width
    // characters, which fill 28 columns at two each. "Freshly grated Parmesan" takes 23, and a
    // space with "cheese," would bring it to 31, so the line breaks before that word.
    const QString text = QString::fromUtf8(ExportMealMaster(*store));
    // A break at a space is written as a dash and a space ("- cheese"), a break inside running
    // text as a dash alone ("-大に"). The difference tells a reader whether to put a space back when
    // it joins the lines.
    EXPECT_TRUE(
        text.contains(U(u"\n           Freshly grated Parmesan\n"
                        u"           - cheese, to taste\n"
                        u"           鶏もも肉（皮を取り除いて一口\n"
                        u"           -大に切る）２枚\n")))
        << text.toStdString();
}

TEST(MealMasterExport, WritesNoTabAndNoIngredientTextThatStartsWithADash) {
    // A tab is placed in the name and in the method, and the ingredients cover a leading dash, a
    // dash after spaces, and a dash that already has the protecting dot in front of it.
    const auto store = StoreOf({{{RecipeField::Name, U(u"tab\tname")},
                                 {RecipeField::Ingredients, U(u"-塩 少々\r\n  - 胡椒\r\n・-砂糖")},
                                 {RecipeField::Method, U(u"煮る\tこと")}}});
    const QByteArray exported = ExportMealMaster(*store);
    EXPECT_FALSE(exported.contains('\t'));
    // A text starting with a dash in the ingredient column would read as a continuation of the
    // line above, so a "・" goes in front of the dash, after any leading spaces. A text that
    // already starts with "・-" gets one more dot. Taking off a single dot then restores each of
    // the three, and "・-砂糖" is not confused with a protected "-砂糖".
    EXPECT_TRUE(
        exported.contains(Utf8(u"\n           ・-塩 少々\n"
                               u"             ・- 胡椒\n"
                               u"           ・・-砂糖\n")));
    const ImportOutcome outcome = ImportMealMaster(WithoutTheMark(exported));
    ASSERT_EQ(outcome.recipes.size(), 1);
    // Three lines in must be three lines out. A smaller count would mean that a dash was taken for
    // a continuation and its ingredient joined to the one before.
    EXPECT_EQ(
        FieldOf(outcome.recipes[0], RecipeField::Ingredients).split(QStringLiteral("\r\n")).size(),
        3);
}

// What another recipe manager makes of the export: every ingredient a line of
// its own, the method, the memo and each value a paragraph of their own.
TEST(MealMasterExport, GivesAnotherReaderTheIngredientsAndParagraphsApart) {
    // The first recipe has a memo and calories but no ingredients, the second has ingredients but
    // nothing that is written with a label. Without the mark the two recipes of one file are
    // therefore told apart one by one.
    const auto store = StoreOf({{{RecipeField::Name, U(u"親子丼")},
                                 {RecipeField::Calories, QStringLiteral("999")},
                                 {RecipeField::Memo, U(u"半熟で")},
                                 {RecipeField::Method, U(u"煮る。\r\nとじる。")}},
                                {{RecipeField::Name, U(u"卵焼き")},
                                 {RecipeField::Ingredients, U(u"卵 3個\r\n\r\n砂糖 大さじ1")}}});
    const ImportOutcome outcome = ImportMealMaster(WithoutTheMark(ExportMealMaster(*store)));
    ASSERT_EQ(outcome.recipes.size(), 2);
    EXPECT_EQ(outcome.recipes[0].origin, RecipeOrigin::Collection);  // by its labelled lines
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Ingredients), QString());
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Calories), QStringLiteral("999"));
    // No labelled line is left to recognise this recipe by, so it counts as a stranger's. Its
    // blank line between ingredients still survives, and the yield is the fixed "4 servings" that
    // the export wrote.
    EXPECT_EQ(outcome.recipes[1].origin, RecipeOrigin::OtherProgram);
    EXPECT_EQ(FieldOf(outcome.recipes[1], RecipeField::Ingredients),
              U(u"卵 3個\r\n\r\n砂糖 大さじ1"));
    EXPECT_EQ(outcome.recipes[1].yield, QStringLiteral("4 servings"));
}

// Each case a recipe of this program's whose fields must all come back as
// they were: the shapes the old layout lost.
struct OwnRecipeCase {
    // The name becomes part of the test's name, so it must be unique within the suite and made of
    // letters, digits or underscores. The texts leave out the recipe's name, which the test puts
    // in front itself.
    const char* name;
    test::RecipeTexts texts;
};

// GoogleTest finds this by the type's namespace and uses it in failure messages. Without it the
// parameter would be shown in a generic form that hides which case failed.
void PrintTo(const OwnRecipeCase& c, std::ostream* out) { *out << c.name; }

class OwnRecipe : public ::testing::TestWithParam<OwnRecipeCase> {};

TEST_P(OwnRecipe, ComesBackInItsFields) {
    // The parameter is shared and const, so the name is inserted into a copy. The same copy then
    // serves as the expectation below.
    test::RecipeTexts texts = GetParam().texts;
    texts.insert(texts.begin(), {RecipeField::Name, U(u"豚汁")});
    const auto store = StoreOf({texts});
    const ImportOutcome outcome = ImportMealMaster(ExportMealMaster(*store));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(recipe.origin, RecipeOrigin::Collection);
    // The loop runs over the program's fields, not just those of the case. A field that the case
    // does not set is expected to be empty, so text that lands in the wrong place fails as well:
    // "OnlyCalories" would fail if "熱量: 999 kcal" also turned up in the method.
    for (RecipeField field : kAllFields) {
        if (field == RecipeField::Reserved) continue;
        QString expected;
        for (const auto& [f, text] : texts) {
            if (f == field) expected = text;
        }
        EXPECT_EQ(FieldOf(recipe, field), expected) << FieldName(field).toStdString();
    }
}

// These texts imitate the file's own structure. Methods contain end lines, an ingredient-like line
// and the value labels, and a memo starts with the calorie label. The salt "1 g" already ends in
// the unit that the export appends, and must keep it. Leading and trailing empty lines, the three
// spaces after "golden," and the indent of a wrapped line have to survive too, so wrapping must
// not tidy spaces. The last lambda turns the case name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OwnRecipe,
    ::testing::Values(
        OwnRecipeCase{"OnlyAMethod", {{RecipeField::Method, U(u"切る。\r\n煮る。")}}},
        OwnRecipeCase{"OnlyCalories", {{RecipeField::Calories, QStringLiteral("999")}}},
        OwnRecipeCase{
            "MethodLinesLongerThanALine",
            {{RecipeField::Method,
              U(u"Heat the oil in a large skillet and fry the onions until they are "
                u"golden,   stirring now and then.\r\n"
                u"玉ねぎを薄切りにして、油を引いたフライパンで飴色になるまでじっくり炒め"
                u"る。焦げそうなら水を少し足す。\r\n"
                u"  字下げした行も折り返して元の通りに戻ることを確かめるための長い一行")}}},
        OwnRecipeCase{"OnlyAMemo", {{RecipeField::Memo, U(u"熱量: 多め\r\n\r\n")}}},
        OwnRecipeCase{"MethodOfStructureLines",
                      {{RecipeField::Method, U(u"-----\r\nMMMMM\r\n           1 c  rice\r\n"
                                               u"熱量: 1\r\n一口メモ: x\r\n\r\n")}}},
        OwnRecipeCase{"MethodStartingWithEmptyLines",
                      {{RecipeField::Method, U(u"\r\n\r\n  字下げ\r\n")},
                       {RecipeField::Salt, QStringLiteral("1 g")}}},
        OwnRecipeCase{"IngredientsWithEmptyLinesAndDashes",
                      {{RecipeField::Ingredients,
                        U(u"\r\n【たれ】\r\n-醤油\r\n\r\n  ・・-みりん\r\n------\r\n")}}},
        OwnRecipeCase{
            "LeadingSpacesInNameAndValues",
            {{RecipeField::Genre, U(u"  汁物")}, {RecipeField::ExchangeUnits, U(u" 1.")}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MealMasterImport, ReadsItsOwnLayoutBackExactlyWhenTheMarkIsGone) {
    const auto store = StoreOf({{{RecipeField::Name, U(u"肉じゃが")},
                                 {RecipeField::Ingredients, U(u"-塩\r\n牛肉 200g")},
                                 {RecipeField::Method, U(u"切る。\r\n\r\n  煮る。")},
                                 {RecipeField::Memo, U(u"冷めると\r\nおいしい")},
                                 {RecipeField::Calories, QStringLiteral("280")}}});
    // Recognition here rests on the labelled memo and calories, as the mark is cut out. The exact
    // shapes must come back all the same, so undoing the layout may not depend on the mark.
    const ImportOutcome outcome = ImportMealMaster(WithoutTheMark(ExportMealMaster(*store)));
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(recipe.origin, RecipeOrigin::Collection);
    // The file carries this line as "・-塩", and the protecting dot has to come off again.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(u"-塩\r\n牛肉 200g"));
    // The second text line has two spaces of its own on top of the layout's two. Only the layout's
    // pair is removed. The empty line between the steps is told from a paragraph gap by its two
    // spaces.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(u"切る。\r\n\r\n  煮る。"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), U(u"冷めると\r\nおいしい"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("280"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), QString());
}

TEST(MealMasterImport, ReadsAnOlderExportOfThisProgramByItsLabelledLines) {
    // In this layout the method stands at the left margin with one line break per line, the values
    // follow the memo without a blank line, and there is no mark. A single break must stay a
    // single break in the method, where the present layout puts a blank line between lines.
    const ImportOutcome outcome =
        ImportMealMaster(Utf8(u"MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              u"\n"
                              u"      Title: 肉じゃが\n"
                              u" Categories: 和食\n"
                              u"      Yield: 4 servings\n"
                              u"\n"
                              u"           じゃがいも 4個\n"
                              u"\n"
                              u"切る。\n"
                              u"煮る。\n"
                              u"\n"
                              u"一口メモ: 冷めると\n"
                              u"おいしい\n"
                              u"熱量: 280 kcal\n"
                              u"塩分: 1.5 g\n"
                              u"\n"
                              u"MMMMM\n"));
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(recipe.origin, RecipeOrigin::Collection);
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(u"じゃがいも 4個"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(u"切る。\r\n煮る。"));
    // The memo takes in the unlabelled line after it and stops at "熱量:", as no blank line divides
    // them. The values below then lose their units, so "280 kcal" gives "280".
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), U(u"冷めると\r\nおいしい"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("280"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), QStringLiteral("1.5"));
}

// The memo is the last paragraph: a line that starts with its label before a
// blank line is the method's.
TEST(MealMasterImport, TakesAMemoLabelBeforeABlankLineAsPartOfTheMethod) {
    const ImportOutcome outcome =
        ImportMealMaster(Utf8(u"MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                              u"\n"
                              u"      Title: 肉じゃが\n"
                              u"\n"
                              u"           じゃがいも 4個\n"
                              u"\n"
                              u"一口メモ: 煮崩れしにくい男爵を\n"
                              u"\n"
                              u"煮る。\n"
                              u"熱量: 280 kcal\n"
                              u"\n"
                              u"MMMMM\n"));
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    // The label stays in the text, as does the blank line after it. The calorie line is still
    // lifted out although it directly follows a line of the method, so the two kinds of label
    // follow different rules.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method),
              U(u"一口メモ: 煮崩れしにくい男爵を\r\n\r\n煮る。"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), QString());
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("280"));
}

// A real two-column recipe: each half an ingredient, the left column first,
// the group after a blank line kept with its heading.
TEST(MealMasterImport, SplitsARealTwoColumnRecipeAndKeepsItsGroup) {
    const ImportOutcome outcome = ImportMealMaster(DataFile("two-column.mmf"));
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes[0];
    EXPECT_EQ(recipe.origin, RecipeOrigin::OtherProgram);
    EXPECT_EQ(recipe.yield, QStringLiteral("2 servings"));
    // Amount, unit and name stand in separate columns in the file and are joined here by single
    // spaces. An item without an amount starts with its unit ("pn Cinnamon, ground") or with its
    // name ("Oil; for frying"). The heading loses its decoration but keeps the blank line before
    // it.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients),
              QStringLiteral("2 Chiles, calif.; roast & peel\r\n"
                             "1 1/3 oz Cheese, monterey jack\r\n"
                             "Oil; for frying\r\n"
                             "1 Eggs; separated\r\n"
                             "3/16 c Flour, all purpose\r\n"
                             "\r\n"
                             "TOMATO SAUCE\r\n"
                             "1 1/3 sm Tomatoes; peeled\r\n"
                             "1/3 sm Onion\r\n"
                             "1/3 Garlic clove\r\n"
                             "1/3 tb Oil, vegetable\r\n"
                             "3/16 c Chicken broth\r\n"
                             "3/16 ts Salt\r\n"
                             "2/3 sm Chiles, calif.\r\n"
                             "pn Cinnamon, ground\r\n"
                             "pn Cloves, ground"));
    // Paragraphs are divided by an empty line in the field, so splitting at a double line break
    // counts them. Wrapped lines inside a paragraph must have been joined with a space, which the
    // second one shows.
    const QStringList paragraphs =
        FieldOf(recipe, RecipeField::Method).split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_EQ(paragraphs[0], QStringLiteral("Prepare tomato sauce; keep warm."));
    EXPECT_EQ(paragraphs[1], QStringLiteral("Cut as small a slit as possible in one side of each "
                                            "chile to remove seeds. Leave stems on. Pat chiles "
                                            "dry with paper towels."));
}

TEST(MealMasterImport, JoinsRealContinuationLinesAndReadsTheServings) {
    const ImportOutcome outcome = ImportMealMaster(DataFile("continuations.mmf"));
    ASSERT_EQ(outcome.recipes.size(), 2);
    // The yield is kept as the file words it, here a bare number, where the two-column recipe
    // gives "2 servings".
    EXPECT_EQ(outcome.recipes[0].yield, QStringLiteral("6"));
    EXPECT_TRUE(
        FieldOf(outcome.recipes[0], RecipeField::Ingredients)
            .startsWith(QStringLiteral("1/2 c Butter (or margarine), softened\r\n1 c Gold")));
    // The whole list is compared, so a continuation left on a line of its own, or joined without
    // its space, would show.
    EXPECT_EQ(FieldOf(outcome.recipes[1], RecipeField::Ingredients),
              QStringLiteral("1 pk (4-oz) blanched whole almonds\r\n1 lb Pitted dates\r\n"
                             "1 1/2 lb Lean thinly sliced bacon cut into thirds"));
    // A heading inside the directions must remain a paragraph of its own and not run into the text
    // around it.
    EXPECT_TRUE(
        FieldOf(outcome.recipes[0], RecipeField::Method)
            .contains(QStringLiteral("\r\n\r\nCONFECTIONERS' SUGAR GLAZE\r\n\r\nMix 1 1/2 C.")));
}

struct PeerCase {
    const char* name;
    // It must end with a line break, because the end line is appended directly to it. The bytes go
    // into the file as they are, so the Japanese case relies on the compiler storing narrow
    // literals as UTF-8.
    const char* body;  // the lines after the header fields
    const char16_t* ingredients;
    const char16_t* method;
};

void PrintTo(const PeerCase& c, std::ostream* out) { *out << c.name; }

class PeerRecipe : public ::testing::TestWithParam<PeerCase> {};

TEST_P(PeerRecipe, ArrivesInItsFields) {
    // The frame differs from this program's export in its dashes instead of MMMMM, its CRLF line
    // ends and its "Servings:" label. The first literal is wrapped in a QByteArray because two
    // plain C strings cannot be added.
    const QByteArray file = QByteArray(
                                "---------- Recipe via Meal-Master (tm) v8.02\r\n\r\n"
                                "      Title: Test\r\n Categories: Soups\r\n"
                                "   Servings:  6\r\n\r\n") +
                            GetParam().body + "-----\r\n";
    const ImportOutcome outcome = ImportMealMaster(file);
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(outcome.recipes[0].origin, RecipeOrigin::OtherProgram);
    EXPECT_EQ(outcome.recipes[0].yield, QStringLiteral("6"));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Ingredients), U(GetParam().ingredients));
    EXPECT_EQ(FieldOf(outcome.recipes[0], RecipeField::Method), U(GetParam().method));
}

// A blank line followed by more ingredients stays in the list, while one followed by directions
// ends it. In two columns each continuation belongs to the half above it: "-drained" goes to the
// rice and "-fine" to the salt. After a heading there is no ingredient to continue, so "-to taste"
// stays a line with its dash. A full line of directions runs on into the next, short steps become
// paragraphs, and Japanese lines join without a space.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PeerRecipe,
    ::testing::Values(
        PeerCase{"BlankLineGroupsStayInTheIngredients",
                 "      4 c  Dashi\r\n\r\n      2    Green onions\r\n           -sliced\r\n\r\n"
                 "  Heat the dashi.\r\n",
                 u"4 c Dashi\r\n\r\n2 Green onions sliced", u"Heat the dashi."},
        PeerCase{"OldStyleGroupHeading",
                 "      4 c  Dashi\r\n-----------------GARNISH-----------------\r\n"
                 "      1 ts Sesame\r\n\r\n  Serve.\r\n",
                 u"4 c Dashi\r\nGARNISH\r\n1 ts Sesame", u"Serve."},
        PeerCase{"ContinuationsOfBothColumns",
                 "      1 c  Rice, washed and                    1 ts Salt, coarse or\r\n"
                 "           -drained                                 -fine\r\n\r\n  Cook.\r\n",
                 u"1 c Rice, washed and drained\r\n1 ts Salt, coarse or fine", u"Cook."},
        PeerCase{"ContinuationAfterAHeadingStaysALine",
                 "      1 c  Dashi\r\nMMMMM-----GARNISH-----\r\n           -to taste\r\n\r\n"
                 "  Serve.\r\n",
                 u"1 c Dashi\r\nGARNISH\r\n-to taste", u"Serve."},
        PeerCase{"NoIngredients", "  Just mix it all.\r\n", u"", u"Just mix it all."},
        PeerCase{"WrappedDirectionsAndShortLines",
                 "      1 c  Rice\r\n\r\n"
                 "  Wash the rice in plenty of cold water, changing the water until it\r\n"
                 "  runs clear.\r\n"
                 "  1. Soak.\r\n"
                 "  2. Cook.\r\n",
                 u"1 c Rice",
                 u"Wash the rice in plenty of cold water, changing the water until it runs "
                 u"clear.\r\n\r\n1. Soak.\r\n\r\n2. Cook."},
        PeerCase{
            "JapaneseDirectionsJoinWithoutASpace",
            "      1 c  米\r\n\r\n"
            "  米を研いで水に三十分浸し、炊飯器で炊く。炊き上がったら十分蒸らし、\r\n"
            "  全体を混ぜる。\r\n",
            u"1 c 米",
            u"米を研いで水に三十分浸し、炊飯器で炊く。炊き上がったら十分蒸らし、全体を混ぜる。"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MealMasterImport, LeavesOutARecipeWithoutItsEndLineAndReadsTheOthers) {
    const ImportOutcome outcome = ImportMealMaster(
        "MMMMM----- Recipe via Meal-Master\n\n Title: A\n\n  x\nMMMMM\n"
        "MMMMM----- Recipe via Meal-Master\n\n Title: B\n\n  y\n"
        "MMMMM----- Recipe via Meal-Master\n\n Title: C\n\n  z\nMMMMM\n"
        "MMMMM----- Recipe via Meal-Master\n\n Title: D\n\n  1 c rice\n");
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 2);
    EXPECT_EQ(FieldOf(outcome.recipes[1], RecipeField::Name), QStringLiteral("C"));
    // The ordinal counts the unreadable B as well, so C is number 3 although it is the second
    // recipe returned. Messages can then name the recipe by its place in the file.
    EXPECT_EQ(outcome.recipes[1].ordinal, 3);
    EXPECT_EQ(outcome.recipes[1].line, 12);
    ASSERT_EQ(outcome.unreadable.size(), 2);
    // The line reported is where the broken recipe starts, not where its end was missed. The two
    // messages differ by what came instead of the end line.
    EXPECT_EQ(outcome.unreadable[0].line, 7);
    EXPECT_EQ(outcome.unreadable[0].recipe, 2);
    EXPECT_EQ(outcome.unreadable[0].what.english,
              QStringLiteral("no end line (MMMMM) before the next recipe"));
    EXPECT_EQ(outcome.unreadable[1].line, 18);
    EXPECT_EQ(outcome.unreadable[1].recipe, 4);
    EXPECT_EQ(outcome.unreadable[1].what.english, QStringLiteral("no end line (MMMMM)"));
}

struct BadMealMasterCase {
    const char* name;
    const char* text;
    // Where the unfinished recipe starts, counted from 1, with the recipe number below. Both are 0
    // when the text holds no recipe to point at.
    int line;
    int recipe;
};

void PrintTo(const BadMealMasterCase& c, std::ostream* out) { *out << c.name; }

class BadMealMaster : public ::testing::TestWithParam<BadMealMasterCase> {};

TEST_P(BadMealMaster, IsRefusedNamingTheRecipe) {
    const ImportOutcome outcome = ImportMealMaster(GetParam().text);
    // This has to stop the test, since the lines below read through the error.
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line);
    EXPECT_EQ(outcome.error->recipe, GetParam().recipe);
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadMealMaster,
    ::testing::Values(BadMealMasterCase{"NoRecipeHasItsEndLine",
                                        "\nMMMMM----- Recipe via Meal-Master\n Title: A\n"
                                        "MMMMM----- Recipe via Meal-Master\n Title: B\n",
                                        2, 1},
                      BadMealMasterCase{"NoRecipe", "just some text\n", 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

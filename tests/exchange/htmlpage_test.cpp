/*
 * Imports recipes from web pages, some saved in files and some written out in the test, and
 * compares what comes out field by field. ImportHtml gives a recipe as the page states it, while
 * ImportRecipes also fits amounts and nutrition to what is stored. The recipe comes from JSON-LD
 * or microdata; where these give none, or one with a single ingredient, it is completed from the
 * parts the page shows, and a note says so. Pages with faulty but common markup must still be
 * read, while those without a recipe are refused.
 */
#include "exchange/htmlpage.h"

#include <gtest/gtest.h>

#include <QFile>

#include "exchange/importformat.h"
#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::U;

// The directory must be a string literal for the concatenation to compile. A page that cannot be
// opened gives an empty array and no message of its own, so a wrong file name shows up only in the
// checks that follow.
QByteArray Page(const char* name) {
    QFile file(QStringLiteral(BRODELIA_PAGES_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a saved page gives, the texts as the page states them.
struct PageCase {
    const char* name;
    const char* file;
    // The encoding as the import names it, for example CP932 for the page in Shift JIS.
    const char* charset;
    const char16_t* recipeName;
    const char16_t* genre;
    const char16_t* ingredients;
    const char16_t* method;
    const char16_t* calories;
    const char16_t* salt;
    // The recipe carries sodium and yield beside its table fields. The fitting uses them, as when
    // a sodium of 1.3g becomes a salt of 1.3.
    const char16_t* sodium;
    const char16_t* yield;
    bool japanese;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class SavedPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(SavedPage, GivesItsRecipeAsThePageStatesIt) {
    const PageCase& page = GetParam();
    const ImportOutcome outcome = ImportHtml(Page(page.file));
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(outcome.encoding, QString::fromLatin1(page.charset));
    EXPECT_EQ(recipe.origin, RecipeOrigin::WebPage);
    // FieldOf gives a marker text for an unset field, so an empty text in a case means that the
    // field is set and empty: the import of a page fills in what the page does not state.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), U(page.recipeName));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Genre), U(page.genre));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(page.ingredients));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(page.method));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), U(page.calories));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), U(page.salt));
    EXPECT_EQ(recipe.sodium, U(page.sodium));
    EXPECT_EQ(recipe.yield, U(page.yield));
    EXPECT_EQ(recipe.japanese, page.japanese);
    EXPECT_GT(recipe.line, 1);
}

// Steps are numbered through the whole method, not per section: the daikon page has step 1 under
// its first heading and step 2 under the second, and the headings carry no number. A step of
// several lines has its number on the first line alone, as step 6 of the butter chicken does.
// Amounts and nutrition keep their wording here, such as 93kcal or 1.3g, and the method of the ale
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Pages, SavedPage,
    ::testing::Values(
        PageCase{"MicrodataOfABrewingSite", "brewersfriend-microdata.html", "UTF-8",
                 u"Vanilla Cream Ale", u"Cream Ale",
                 u"5.25 lb Pale 2-Row\r\n2 lb White Wheat\r\n0.75 lb Honey\r\n0.5 oz Cascade Hops",
                 u"", u"181 calories", u"", u"", u"5.75 gallons", false},
        PageCase{"JsonLdOfAJapaneseSite", "delishkitchen-onsentamago.html", "UTF-8",
                 u"簡単15分！失敗しない温泉たまごの作り方", u"side dish",
                 u"卵(60g 程度) 2個\r\nめんつゆ（3倍濃縮） 大さじ1\r\n水 適量",
                 u"1. 鍋に1〜1.2Lの水を入れ、沸騰直前で火を止め、火からおろす。\r\n"
                 u"2. 卵をおたまでそっと入れ、ふたをして10〜12分おく。\r\n"
                 u"3. 冷水に取り出し、お好みでめんつゆ(3倍濃縮)をかける。",
                 u"93kcal", u"", u"1.3g", u"2個分", true},
        PageCase{"JsonLdWithAStepOfThreeLines", "cookpad-butterchicken.html", "UTF-8",
                 u"30分で簡単♡本格バターチキンカレー♡", u"本格バターチキンカレー",
                 u"♥鶏モモ肉 500g前後\r\n♥玉ねぎ 2個\r\n♥にんにくチューブ 5cm\r\n"
                 u"♥生姜チューブ 5cm(なくても♡)\r\n♥カレー粉 大さじ1と1/2\r\n"
                 u"♥バター 大さじ2+大さじ3(60g)\r\n＊トマト缶 1缶\r\n＊コンソメ 小さじ1\r\n"
                 u"＊塩 小さじ(1〜)2弱\r\n＊砂糖 小さじ2\r\n＊水 100ml\r\n"
                 u"＊ケチャップ 大さじ1\r\n♥生クリーム 100ml",
                 u"1. 鶏モモ肉 は一口大に、 玉ねぎ は薄切り(orみじん切り)にします♪\r\n"
                 u"2. フライパンに バター(大さじ2) を熱し、鶏肉 に 塩胡椒 "
                 u"をふり表面をこんがり焼きます♪\r\n"
                 u"3. お鍋に バター(大さじ3) にんにくチューブ 生姜チューブ 玉ねぎ "
                 u"を入れてあめ色になるまでじっくり炒めます♪\r\n"
                 u"4. カレー粉 を加えて弱火で3分くらい炒めます♪\r\n"
                 u"5. ＊ と 鶏肉(油分も) を加えて沸騰したら火が通るまで(10分程)煮ます♪\r\n"
                 u"6. 仕上げに 生クリーム を加えて混ぜ、温まったらすぐ火を止めます♪\r\n完成♡♡\r\n"
                 u"更に仕上げに生クリームをトッピングしました♡\r\n"
                 u"7. 子供ごはんはこんな感じの盛り付けに♡♥",
                 u"", u"", u"", u"4人分", true},
        // The content attribute wins over the shown text; a <br> breaks the line;
        // U+3000 stays; ～ and ① are code page 932's.
        PageCase{"ShiftJisMicrodataWithSections", "saba-misoni-shiftjis.html", "CP932",
                 u"さばの味噌煮", u"和食、魚料理",
                 u"さば　2切れ\r\nしょうが 1かけ\r\nみそ　大さじ2～3\r\n①砂糖　大さじ1",
                 u"下ごしらえ\r\n1. さばに熱湯をかけて\r\n臭みを取る。\r\n"
                 u"2. 鍋に調味料を煮立て、さばを入れて10分煮る。",
                 u"エネルギー 1,020kcal", u"食塩相当量 2.1g", u"食塩相当量 2.1g", u"2人分", true},
        PageCase{
            "EucJpJsonLdInAGraph", "buri-daikon-eucjp.html", "EUC-JP", u"ぶり大根", u"和食、煮物",
            u"ぶり　4切れ\r\n大根　1/2本\r\nしょうゆ　大さじ3",
            u"下ごしらえ\r\n1. 大根は2～3cmの輪切りにする。\r\n煮る\r\n2. ぶりと大根を30分煮る。",
            u"約350kcal", u"2.5g", u"", u"4", true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// What the import stores of a page's recipe: the amounts brought to four
// people, whole kcal, grams of salt and the units worked out.
struct FittedCase {
    const char* name;
    const char* file;
    const char16_t* ingredients;
    const char16_t* calories;
    const char16_t* salt;
    const char16_t* units;
};

void PrintTo(const FittedCase& c, std::ostream* out) { *out << c.name; }

class FittedPage : public ::testing::TestWithParam<FittedCase> {};

// Runs pages of the cases above through ImportRecipes, whose fitting step is what separates these
// values from those of SavedPage.
TEST_P(FittedPage, StoresItsRecipeForFourPeople) {
    const FittedCase& page = GetParam();
    const ImportOutcome outcome = ImportRecipes(Page(page.file));
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(page.ingredients));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), U(page.calories));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), U(page.salt));
    EXPECT_EQ(FieldOf(recipe, RecipeField::ExchangeUnits), U(page.units));
}

// The units are the kcal divided by 80, to one decimal: 181 / 80 = 2.2625 gives 2.3, and 1020 / 80
// = 12.75 gives 12.8. Amounts for two people double, so 2切れ becomes 4切れ, but the range 2～3 stays,
// and so do calories and salt. A yield that is not in people, such as gallons or pieces, scales
// nothing and is put as a line before the ingredients. Words, units and thousands separators
// around a number are dropped: エネルギー 1,020kcal becomes 1020.
INSTANTIATE_TEST_SUITE_P(
    Pages, FittedPage,
    ::testing::Values(
        FittedCase{"YieldThatIsNotPeople", "brewersfriend-microdata.html",
                   u"（元のレシピは5.75 gallons）\r\n5.25 lb Pale 2-Row\r\n2 lb White Wheat\r\n"
                   u"0.75 lb Honey\r\n0.5 oz Cascade Hops",
                   u"181", u"", u"2.3"},
        FittedCase{
            "PiecesAndSaltAsSodium", "delishkitchen-onsentamago.html",
            u"（元のレシピは2個分）\r\n卵(60g 程度) 2個\r\nめんつゆ（3倍濃縮） 大さじ1\r\n水 適量",
            u"93", u"1.3", u"1.2"},
        FittedCase{"TwoPeopleScaled", "saba-misoni-shiftjis.html",
                   u"さば　4切れ\r\nしょうが 2かけ\r\nみそ　大さじ2～3\r\n①砂糖　大さじ2", u"1020",
                   u"2.1", u"12.8"},
        FittedCase{"FourPeopleAsTheyAre", "buri-daikon-eucjp.html",
                   u"ぶり　4切れ\r\n大根　1/2本\r\nしょうゆ　大さじ3", u"350", u"2.5", u"4.4"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(HtmlImport, TheGivenEncodingWinsOverThePageCharset) {
    QByteArray page = Page("buri-daikon-eucjp.html");
    // The declaration alone changes; the bytes stay EUC-JP. Read as the page now claims, the name
    // could not come out right.
    page.replace("charset=\"EUC-JP\"", "charset=\"UTF-8\"");
    ImportOptions options;
    // Given in lower case, it must still be recognized, and it is reported in capitals.
    options.encoding = QStringLiteral("euc-jp");
    const ImportOutcome outcome = ImportRecipes(page, options);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Name), U(u"ぶり大根"));
    EXPECT_EQ(outcome.encoding, QStringLiteral("EUC-JP"));
}

TEST(HtmlImport, AnXhtmlPageIsReadInTheEncodingOfItsXmlDeclaration) {
    QByteArray page = Page("buri-daikon-eucjp.html");
    // With the meta element gone, the encoding has to come from the XML declaration. Its value is
    // in single quotes, which XML allows as well as double ones.
    page.replace("<meta charset=\"EUC-JP\">", "");
    page.replace("<!DOCTYPE html>", "<?xml version=\"1.0\" encoding='EUC-JP'?>");
    const ImportOutcome outcome = ImportRecipes(page);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Name), U(u"ぶり大根"));
    EXPECT_EQ(outcome.encoding, QStringLiteral("EUC-JP"));
}

TEST(HtmlImport, ARecipeGivenAsJsonLdAndMicrodataArrivesOnce) {
    // The added JSON-LD has two steps but no ingredients, while the microdata of the page has
    // ingredients and an empty method. Both carry the same name, so the one recipe must take its
    // method from the first and its ingredients from the second.
    const QByteArray page = Page("brewersfriend-microdata.html")
                                .replace("</head>", R"(<script type="application/ld+json">
        {"@type": "Recipe", "name": "Vanilla Cream Ale", "recipeInstructions": ["Mash", "Boil"]}
        </script></head>)");
    const ImportOutcome outcome = ImportHtml(page);
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Method), U(u"1. Mash\r\n2. Boil"));
    EXPECT_TRUE(FieldOf(outcome.recipes.first(), RecipeField::Ingredients).startsWith(u"5.25 lb"));
}

// A cut page still gives a recipe it holds whole.
TEST(HtmlImport, APageCutAfterItsRecipeGivesTheRecipe) {
    const QByteArray page = Page("brewersfriend-microdata.html");
    // The footer tag is 8 bytes, so the cut falls 4 bytes behind it, after the recipe but with the
    // document left open. The page must contain that tag: without it indexOf gives -1, and the cut
    // would leave 11 bytes.
    const QByteArray cut = page.first(page.indexOf("<footer>") + 12);
    const ImportOutcome outcome = ImportRecipes(cut);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Name), U(u"Vanilla Cream Ale"));
}

// Markup that pages carry and browsers and search engines read all the same.
struct LenientPageCase {
    const char* name;
    QByteArray markup;  // the body of the page
    const char16_t* ingredients;
    const char16_t* method;
};

void PrintTo(const LenientPageCase& c, std::ostream* out) { *out << c.name; }

class LenientPage : public ::testing::TestWithParam<LenientPageCase> {};

TEST_P(LenientPage, GivesItsRecipe) {
    // The page declares UTF-8, so the bytes of a case are decoded as such before any double
    // encoding is undone.
    const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" +
                            GetParam().markup + "</body></html>";
    const ImportOutcome outcome = ImportHtml(page);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Ingredients),
              U(GetParam().ingredients));
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Method), U(GetParam().method));
}

// The text goes in unescaped, so a case can hold faulty JSON, but it must not contain a closing
// script tag.
QByteArray JsonLd(const char* json) {
    return QByteArray("<script type=\"application/ld+json\">") + json + "</script>";
}

// A method given as one string, or as a single step, gets no number, and a raw line break in it
// becomes CR LF. Of two JSON values in one script the Person is passed over, and the semicolon
// after the second is tolerated. In the doubly encoded case C3 82 C2 A0 stands for Â and a
// no-break space, read back as that space alone. One literal there is split before che, because c
// is a hexadecimal digit and would be taken into the escape. In the nested sections the unnamed
// outer one adds no line.
INSTANTIATE_TEST_SUITE_P(
    Pages, LenientPage,
    ::testing::Values(
        LenientPageCase{"TrailingCommas", JsonLd(R"({"@type": "Recipe", "name": "A",
                                   "recipeIngredient": ["1 egg", "2 cups milk",],
                                   "recipeInstructions": "Whisk.",})"),
                        u"1 egg\r\n2 cups milk", u"Whisk."},
        LenientPageCase{"CommentedCdata",
                        JsonLd("// <![CDATA[\n{\"@type\": \"Recipe\", \"name\": \"A\", "
                               "/* the card */ \"recipeIngredient\": [\"1 egg\"]}\n// ]]>"),
                        u"1 egg", u""},
        LenientPageCase{"RawLineBreakInAString",
                        JsonLd("{\"@type\": \"Recipe\", \"name\": \"A\", "
                               "\"recipeInstructions\": \"Whisk.\nBake.\"}"),
                        u"", u"Whisk.\r\nBake."},
        LenientPageCase{"ValuesOneAfterAnother", JsonLd(R"({"@type": "Person", "name": "B"}
                                  {"@type": "Recipe", "name": "A", "recipeIngredient": "1 egg"};)"),
                        u"1 egg", u""},
        LenientPageCase{
            "TypeInLowerCase",
            JsonLd(R"({"@type": "recipe", "name": "A", "recipeIngredient": ["1 egg"]})"), u"1 egg",
            u""},
        LenientPageCase{"GraphOfNumberedNodes", JsonLd(R"({"@graph": {"0": {"@type": "WebPage"},
                                   "1": {"@type": "Recipe", "name": "A",
                                         "recipeIngredient": ["1 egg"]}}})"),
                        u"1 egg", u""},
        // UTF-8 written out once more as if Windows-1252: "Â\u00a0" for the
        // no-break space, "â€™" for the apostrophe.
        LenientPageCase{
            "DoublyEncodedText",
            JsonLd("{\"@type\": \"Recipe\", \"name\": \"A\", \"recipeIngredient\": "
                   "[\"2/3 cup\xc3\x82\xc2\xa0orange juice\", "
                   "\"1 cup cr\xc3\x83\xc2\xa8me fra\xc3\x83\xc2\xae"
                   "che\"], "
                   "\"recipeInstructions\": \"Don\xc3\xa2\xe2\x82\xac\xe2\x84\xa2t stir.\"}"),
            u"2/3 cup\u00a0orange juice\r\n1 cup crème fraîche", u"Don’t stir."},
        // A stray end tag closes the recipe's element before its lists, in a
        // browser too; the page's one recipe item takes them.
        LenientPageCase{"MicrodataListsAfterAStrayEndTag",
                        R"(<div><div itemscope itemtype="http://schema.org/Recipe">
                           <h1 itemprop="name">A</h1></div></div></div>
                           <ul><li itemprop="recipeIngredient">1 egg</li>
                               <li itemprop="recipeIngredient">2 cups milk</li></ul>
                           <ol itemprop="recipeInstructions" itemscope
                               itemtype="http://schema.org/HowToSection">
                             <ol itemprop="recipeInstructions" itemscope
                                 itemtype="http://schema.org/HowToSection">
                               <meta itemprop="name" content="Batter">
                               <li itemprop="itemListElement" itemscope
                                   itemtype="http://schema.org/HowToStep">
                                 <span itemprop="text">Whisk.</span></li></ol></ol>)",
                        u"1 egg\r\n2 cups milk", u"Batter\r\nWhisk."}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Pages without a schema.org Recipe, or with one of a single ingredient: the
// recipe is read from what the page shows, and the report says so.
struct ShownPageCase {
    const char* name;
    QByteArray markup;  // the body of the page
    // The name expected comes from a heading or the JSON-LD, not from the title element.
    const char16_t* recipeName;
    const char16_t* ingredients;
    const char16_t* method;
    const char16_t* calories;
    const char* note;  // a part of the English note
};

void PrintTo(const ShownPageCase& c, std::ostream* out) { *out << c.name; }

class ShownPage : public ::testing::TestWithParam<ShownPageCase> {};

TEST_P(ShownPage, GivesWhatThePageShowsWithANote) {
    const ShownPageCase& page = GetParam();
    // The title is the same in each case and is expected as the recipe name in none, so a name
    // taken from it fails.
    const QByteArray html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<title>Site title</title></head><body>" +
        page.markup + "</body></html>";
    const ImportOutcome outcome = ImportHtml(html);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), U(page.recipeName));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(page.ingredients));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method), U(page.method));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), U(page.calories));
    // The report must say once that the recipe was read from the shown text, not once for each
    // part found there.
    ASSERT_EQ(recipe.notes.size(), 1);
    EXPECT_TRUE(recipe.notes.first().english.contains(QLatin1String(page.note)))
        << recipe.notes.first().english.toStdString();
}

// The card case takes the name from the page's h1, not the shorter title inside the card, and
// leaves out the headings over the lists. In the blog case the method ends at the heading Meer
// recepten, and the paragraph whose class names calories gives 242 rather than a third step. The
// Japanese ingredients stand outside the div that holds their heading and are found all the same.
// In the last case the shown list replaces the ingredients alone; the method stays that of the
// JSON-LD, whose single step gets no number.
INSTANTIATE_TEST_SUITE_P(
    Pages, ShownPage,
    ::testing::Values(
        // A recipe card's classes name its parts; the site's menu, whose
        // classes name ingredients too, is passed over.
        ShownPageCase{"CardNamedByClass",
                      R"(<nav><ul class="menu"><li class="menu-ingredients"><ul>
                           <li>Chicken</li><li>Pork</li></ul></li></ul></nav>
                         <h1>Donut Muffins</h1>
                         <div class="mv-create-card"><h2 class="mv-create-title">Muffins</h2>
                         <div class="mv-create-ingredients"><h3>Ingredients</h3>
                           <ul><li>2 cups flour</li><li>1 egg</li></ul></div>
                         <div class="mv-create-instructions"><h3>Instructions</h3>
                           <ol><li>Mix.</li><li>Bake.</li></ol></div>
                         <span class="mv-create-nutrition-calories">Calories: 242</span></div>)",
                      u"Donut Muffins", u"2 cups flour\r\n1 egg", u"1. Mix.\r\n2. Bake.", u"242",
                      "no schema.org Recipe"},
        // A blog post: the headings name the parts, the blocks after each
        // up to the next heading are its lines.
        ShownPageCase{"BlogNamedByHeadings",
                      R"(<article><h1>Hartige taart</h1><p>Recept voor 2-3 personen</p>
                         <h2><strong>Benodigdheden:</strong></h2>
                         <ul><li>200 gr sperziebonen</li><li>1 ui</li></ul>
                         <h2><strong>Bereidingswijze:</strong></h2>
                         <p>Verwarm de oven voor.</p><p>Snipper de ui.</p>
                         <p class="recipe-calories">Calories: 242</p>
                         <h2>Meer recepten</h2><p>Lees ook</p></article>)",
                      u"Hartige taart", u"200 gr sperziebonen\r\n1 ui",
                      u"1. Verwarm de oven voor.\r\n2. Snipper de ui.", u"242",
                      "no schema.org Recipe"},
        ShownPageCase{"JapaneseHeadings",
                      R"(<h1>肉じゃが</h1><div><h2>材料</h2></div>
                         <ul><li>じゃがいも 3個</li><li>牛肉 200g</li></ul>
                         <h2>作り方</h2><ol><li>切る。</li><li>煮る。</li></ol>)",
                      u"肉じゃが", u"じゃがいも 3個\r\n牛肉 200g", u"1. 切る。\r\n2. 煮る。", u"",
                      "no schema.org Recipe"},
        // The JSON-LD names one main ingredient where the page lists them all.
        ShownPageCase{"JsonLdOfOneIngredient",
                      JsonLd(R"({"@type": "Recipe", "name": "Roast Chicken",
                                 "recipeIngredient": "Chicken",
                                 "recipeInstructions": ["Roast."]})") +
                          R"(<section class="hf-ingredients"><ul><li>150ml red wine</li>
                             <li>100g tomato paste</li><li>1 whole chicken</li></ul></section>)",
                      u"Roast Chicken", u"150ml red wine\r\n100g tomato paste\r\n1 whole chicken",
                      u"Roast.", u"", "at most one ingredient"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A page that shows no recipe parts is still refused, its schema.org
// recipe of one ingredient kept as it is.
TEST(HtmlImport, APageWithoutShownPartsKeepsItsMarkup) {
    // A single ingredient would call for the list the page shows, but there is none, so Egg stays.
    // No note is expected either, because nothing was taken from the shown text.
    const QByteArray page =
        "<html><body>" + JsonLd(R"({"@type": "Recipe", "name": "A", "recipeIngredient": "Egg"})") +
        "<h1>A</h1><p>News of the day.</p></body></html>";
    const ImportOutcome outcome = ImportHtml(page);
    ASSERT_EQ(outcome.recipes.size(), 1);
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Ingredients), U(u"Egg"));
    EXPECT_TRUE(outcome.recipes.first().notes.isEmpty());
}

struct BadPageCase {
    const char* name;
    QByteArray bytes;
    const char16_t* message;  // a part of the message
};

void PrintTo(const BadPageCase& c, std::ostream* out) { *out << c.name; }

class BadPage : public ::testing::TestWithParam<BadPageCase> {};

TEST_P(BadPage, IsRefusedWhole) {
    const ImportOutcome outcome = ImportRecipes(GetParam().bytes);
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.recipes.isEmpty());
    EXPECT_TRUE(outcome.error->what.english.contains(U(GetParam().message)))
        << outcome.error->what.english.toStdString();
}

// Keeps what comes before the first occurrence of the given text. That text must occur in the
// page, since indexOf gives -1 otherwise and first needs a length of at least 0.
QByteArray CutInside(const QByteArray& page, const char* where) {
    return page.first(page.indexOf(where));
}

// The JSON-LD is cut before its nutrition key, so its object is not closed and cannot be parsed.
// The microdata is cut before the table, inside the recipe, and then counts as no recipe at all,
// whereas the cut in the footer tested above still gives one. An encoding name with a suffix is
// refused as a whole instead of being read as UTF-8. The binary case gives its length because the
// first of its NULs would otherwise end the array.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadPage,
    ::testing::Values(
        BadPageCase{"NoRecipe",
                    "<!DOCTYPE html><html><head><title>News</title><script "
                    "type=\"application/ld+json\">{\"@type\":\"NewsArticle\"}</script></head>"
                    "<body><div itemscope itemtype=\"https://schema.org/Person\">"
                    "<span itemprop=\"name\">A</span></div></body></html>",
                    u"no schema.org Recipe in the page"},
        BadPageCase{"CutInsideTheJsonLd",
                    CutInside(Page("delishkitchen-onsentamago.html"), "\"nutrition\""),
                    u"not valid JSON"},
        BadPageCase{"CutInsideTheMicrodata",
                    CutInside(Page("brewersfriend-microdata.html"), "<table>"),
                    u"no schema.org Recipe in the page"},
        BadPageCase{"UnknownCharset",
                    "<html><head><meta charset=\"x-klingon\"></head><body></body></html>",
                    u"\"x-klingon\""},
        BadPageCase{"CharsetWithIconvSuffix",
                    "<html><head><meta charset=\"UTF-8//TRANSLIT\"></head></html>",
                    u"\"UTF-8//TRANSLIT\""},
        BadPageCase{"Binary", QByteArray("<html>\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 20), u"binary"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

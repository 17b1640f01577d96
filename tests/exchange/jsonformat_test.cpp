/*
 * Checks the JSON exchange in both directions: ExportJson writes a store as an array of schema.org
 * recipes, and ImportJson reads that array back or finds the recipes in JSON-LD from web pages.
 * Where the schema.org values cannot restore a stored text, the export adds that text under
 * brodeliaFields, and the import prefers it as long as the schema.org value beside it is unedited.
 * Most tests start from the one-recipe store of Nikujaga or from JSON written in a table. Values
 * from web pages are expected as the source states them, and refused input gives an error with a
 * line and no recipes.
 */
#include "exchange/jsonformat.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "exchangefixtures.h"
#include "recordlayout.h"

namespace brodelia {
namespace {

using test::FieldOf;
using test::StoreOf;
using test::U;
using test::Utf8;

// The texts are chosen to be hard to carry over: the ingredients have a blank line, an indent and
// trailing spaces, the method a line break and quotes, the memo a tab and a backslash. The tests
// below count on these details, so a change here changes what they expect.
std::unique_ptr<RecipeStore> Nikujaga() {
    return StoreOf({{{RecipeField::Name, U(u"肉じゃが")},
                     {RecipeField::Genre, U(u"和食")},
                     {RecipeField::Calories, QStringLiteral("280")},
                     {RecipeField::Salt, QStringLiteral("1.5")},
                     {RecipeField::ExchangeUnits, QStringLiteral("3.5")},
                     {RecipeField::Ingredients, U(u"じゃがいも 4個\r\n\r\n  牛肉 200g  ")},
                     {RecipeField::Method, U(u"煮る。\r\n\"弱火\"で")},
                     {RecipeField::Memo, U(u"冷めると\tおいしい 材料費\\300")}}});
}

// A parse error is recorded but does not stop the caller, which then gets an empty object, as it
// does for an empty store.
QJsonObject FirstExported(const RecipeStore& store) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ExportJson(store), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.array().first().toObject();
}

TEST(JsonExport, WritesASchemaOrgRecipeWithTheValuesSchemaOrgHasNoPlaceFor) {
    const QJsonObject recipe = FirstExported(*Nikujaga());
    EXPECT_EQ(recipe.value(u"@context"_qs).toString(), QStringLiteral("https://schema.org"));
    EXPECT_EQ(recipe.value(u"@type"_qs).toString(), QStringLiteral("Recipe"));
    EXPECT_EQ(recipe.value(u"name"_qs).toString(), U(u"肉じゃが"));
    EXPECT_EQ(recipe.value(u"recipeCategory"_qs).toString(), U(u"和食"));
    // Nikujaga sets no yield; the export states 4 all the same.
    EXPECT_EQ(recipe.value(u"recipeYield"_qs).toString(), QStringLiteral("4"));
    // The list has one entry for each line with text, trimmed: the blank line and the indent are
    // gone, which is why the stored text is needed again under brodeliaFields.
    EXPECT_EQ(recipe.value(u"recipeIngredient"_qs).toArray(),
              QJsonArray({U(u"じゃがいも 4個"), U(u"牛肉 200g")}));
    // A stored CRLF goes out as a plain line feed. The import turns it back, so the method does
    // not have to be repeated in brodeliaFields.
    EXPECT_EQ(recipe.value(u"recipeInstructions"_qs).toString(), U(u"煮る。\n\"弱火\"で"));
    EXPECT_EQ(recipe.value(u"description"_qs).toString(), U(u"冷めると\tおいしい 材料費\\300"));
    EXPECT_EQ(recipe.value(u"nutrition"_qs).toObject().value(u"calories"_qs).toString(),
              QStringLiteral("280 kcal"));
    EXPECT_EQ(recipe.value(u"brodeliaSaltGrams"_qs).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(recipe.value(u"brodeliaExchangeUnits"_qs).toString(), QStringLiteral("3.5"));
    const QJsonObject fields = recipe.value(u"brodeliaFields"_qs).toObject();
    // Only the stored texts that the schema.org values do not give back.
    EXPECT_EQ(fields.keys(), QStringList({u"Ingredients"_qs, u"Reserved"_qs}));
    EXPECT_EQ(fields.value(u"Reserved"_qs).toString(), QString(4, QChar(0)));
    // The indent and the blank line are kept, but the two spaces at the end are not: they cannot
    // be told from the padding that fills a stored field to its width.
    EXPECT_EQ(fields.value(u"Ingredients"_qs).toString(), U(u"じゃがいも 4個\r\n\r\n  牛肉 200g"));
    EXPECT_FALSE(recipe.contains(u"brodeliaFieldBytes"_qs));
}

TEST(JsonExport, LeavesOutTheEmptyProperties) {
    // The first recipe has a name and no nutrition, the second a salt value and no name, so each
    // lacks properties that the other one has.
    const auto store = StoreOf({{{RecipeField::Name, QStringLiteral("only a name")}},
                                {{RecipeField::Salt, QStringLiteral("2")}}});
    QJsonParseError error;
    const QJsonArray recipes = QJsonDocument::fromJson(ExportJson(*store), &error).array();
    ASSERT_EQ(recipes.size(), 2);
    EXPECT_EQ(recipes[0].toObject().keys(),
              QStringList({u"@context"_qs, u"@type"_qs, u"brodeliaFields"_qs, u"name"_qs,
                           u"recipeYield"_qs}));
    const QJsonObject salted = recipes[1].toObject();
    EXPECT_EQ(salted.keys(),
              QStringList({u"@context"_qs, u"@type"_qs, u"brodeliaFields"_qs,
                           u"brodeliaSaltGrams"_qs, u"nutrition"_qs, u"recipeYield"_qs}));
    EXPECT_EQ(salted.value(u"nutrition"_qs).toObject(),
              QJsonObject({{u"@type"_qs, u"NutritionInformation"_qs},
                           {u"sodiumContent"_qs, u"787 mg"_qs}}));
}

struct SodiumCase {
    const char* name;
    const char16_t* salt;
    // A null pointer differs from "0 mg": a salt of 0 is a statement, an unreadable salt is none.
    const char* sodium;  // nullptr: no sodiumContent
};

void PrintTo(const SodiumCase& c, std::ostream* out) { *out << c.name; }

class Sodium : public ::testing::TestWithParam<SodiumCase> {};

TEST_P(Sodium, IsWrittenBesideTheSaltInWholeMilligrams) {
    // The calories are there so that a nutrition object is written even when the salt gives no
    // sodium. The missing key is then looked for in a real object and not in an empty one.
    const auto store = StoreOf({{{RecipeField::Name, QStringLiteral("n")},
                                 {RecipeField::Calories, QStringLiteral("100")},
                                 {RecipeField::Salt, U(GetParam().salt)}}});
    const QJsonObject nutrition = FirstExported(*store).value(u"nutrition"_qs).toObject();
    EXPECT_EQ(nutrition.value(u"calories"_qs).toString(), QStringLiteral("100 kcal"));
    if (GetParam().sodium) {
        EXPECT_EQ(nutrition.value(u"sodiumContent"_qs).toString(),
                  QLatin1String(GetParam().sodium));
    } else {
        EXPECT_FALSE(nutrition.contains(u"sodiumContent"_qs));
    }
}

// The figures fit the usual conversion of salt to sodium, grams times 1000 divided by 2.54 and
// rounded: 1.3 g gives 511.8 and so 512 mg, 0.5 g gives 196.9 and so 197 mg. Full-width digits and
// a trailing unit still count as a number, so both spellings of 1.5 g give 591 mg. A word, a
// negative number or an empty text leaves the property out.
INSTANTIATE_TEST_SUITE_P(Salts, Sodium,
                         ::testing::Values(SodiumCase{"Grams", u"1.3", "512 mg"},
                                           SodiumCase{"WholeGrams", u"2", "787 mg"},
                                           SodiumCase{"LessThanOne", u".5", "197 mg"},
                                           SodiumCase{"Zero", u"0", "0 mg"},
                                           SodiumCase{"FullWidthDigits", u"１.５", "591 mg"},
                                           SodiumCase{"WithItsUnit", u"1.5g", "591 mg"},
                                           SodiumCase{"Empty", u"", nullptr},
                                           SodiumCase{"AWord", u"少々", nullptr},
                                           SodiumCase{"Negative", u"-1", nullptr}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonExport, AnEmptyCollectionIsAnEmptyArray) {
    const RecipeStore empty;
    EXPECT_EQ(QJsonDocument::fromJson(ExportJson(empty)).array(), QJsonArray());
    // An empty array is a valid collection with nothing in it. It must not fail the way a page
    // without a recipe does in the BadJson cases, or an exported empty collection could not be
    // read back.
    EXPECT_TRUE(ImportJson(ExportJson(empty)).recipes.isEmpty());
    EXPECT_FALSE(ImportJson(ExportJson(empty)).error);
}

TEST(JsonImport, TakesItsOwnExportAsTheStoredTexts) {
    const std::unique_ptr<RecipeStore> store = Nikujaga();
    const ImportOutcome outcome = ImportJson(ExportJson(*store));
    ASSERT_FALSE(outcome.error);
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    for (RecipeField field : kAllFields) {
        // readField returns the text padded with spaces to the width of the field, while the
        // import has it without them, so the same padding is added before comparing. A text that
        // already fills its field gets none.
        EXPECT_EQ(FieldOf(recipe, field) +
                      QString(test::FilePlace(field).size - FieldOf(recipe, field).size(), u' '),
                  store->table.readField(1, field))
            << static_cast<int>(field);
    }
    // These are the two fields that the export puts in brodeliaFields; the flag marks a text taken
    // from there and not rebuilt from a schema.org value.
    EXPECT_TRUE(recipe.exact[static_cast<int>(RecipeField::Ingredients)]);
    EXPECT_TRUE(recipe.exact[static_cast<int>(RecipeField::Reserved)]);
}

TEST(JsonImport, AnEditedSchemaOrgValueWinsOverTheStoredTextBesideIt) {
    QByteArray json = ExportJson(*Nikujaga());
    // QByteArray::replace does nothing when the text is not found, so without this check a change
    // in how the export writes ingredients would leave the JSON unedited.
    ASSERT_TRUE(json.contains(Utf8(u"\"牛肉 200g\"")));
    json.replace(Utf8(u"\"牛肉 200g\""), Utf8(u"\"豚肉 200g\""));
    const ImportedRecipe edited = ImportJson(json).recipes.first();
    // The text is now rebuilt from the list, one ingredient to a line, so the blank line and the
    // indent of the stored text are lost along with the old value.
    EXPECT_EQ(FieldOf(edited, RecipeField::Ingredients), U(u"じゃがいも 4個\r\n豚肉 200g"));
    EXPECT_FALSE(edited.exact[static_cast<int>(RecipeField::Ingredients)]);
    // The counterpart without the edit: the same export gives the stored spacing back, so the
    // difference above comes from the edited value.
    const ImportedRecipe kept = ImportJson(ExportJson(*Nikujaga())).recipes.first();
    EXPECT_EQ(FieldOf(kept, RecipeField::Ingredients), U(u"じゃがいも 4個\r\n\r\n  牛肉 200g"));
}

struct JsonLdCase {
    const char* name;
    const char16_t* json;
    int recipes;
    const char16_t* firstName;
};

void PrintTo(const JsonLdCase& c, std::ostream* out) { *out << c.name; }

class JsonLdShapes : public ::testing::TestWithParam<JsonLdCase> {};

TEST_P(JsonLdShapes, FindsTheRecipes) {
    const ImportOutcome outcome = ImportJson(Utf8(GetParam().json));
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    // Guards the call of first() below, which needs a list that is not empty.
    ASSERT_EQ(outcome.recipes.size(), GetParam().recipes);
    EXPECT_EQ(FieldOf(outcome.recipes.first(), RecipeField::Name), U(GetParam().firstName));
}

// A recipe may stand alone, in an array, inside @graph or as the mainEntity of a page. Objects of
// other types are passed over and not counted, so the graph of a WebPage and a Recipe gives 1. The
// type may be one entry of a list or a full schema.org address.
INSTANTIATE_TEST_SUITE_P(
    WebPages, JsonLdShapes,
    ::testing::Values(
        JsonLdCase{"SingleObject",
                   uR"({"@context":"https://schema.org","@type":"Recipe","name":"カレー"})", 1,
                   u"カレー"},
        JsonLdCase{"Array", uR"([{"@type":"Recipe","name":"A"},{"@type":"Recipe","name":"B"}])", 2,
                   u"A"},
        JsonLdCase{"Graph",
                   uR"({"@context":"https://schema.org","@graph":[{"@type":"WebPage","name":"page"},
                        {"@type":"Recipe","name":"ぶり大根"}]})",
                   1, u"ぶり大根"},
        JsonLdCase{"TypeList", uR"({"@type":["Recipe","NewsArticle"],"name":"鍋"})", 1, u"鍋"},
        JsonLdCase{"FullTypeName", uR"({"@type":"http://schema.org/Recipe","name":"鍋"})", 1,
                   u"鍋"},
        JsonLdCase{"MainEntityOfAPage",
                   uR"({"@type":"WebPage","mainEntity":{"@type":"Recipe","name":"汁"}})", 1,
                   u"汁"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonImport, MapsTheSchemaOrgPropertiesOfAWebRecipe) {
    const ImportOutcome outcome =
        ImportJson(Utf8(uR"({
        "@type": "Recipe", "name": "  親子丼 ", "recipeCategory": ["和食", "丼"],
        "recipeIngredient": ["鶏肉 200g", "卵 4個"],
        "recipeInstructions": [
            {"@type": "HowToSection", "name": "下ごしらえ",
             "itemListElement": [{"@type": "HowToStep", "text": "切る"}]},
            {"@type": "HowToStep", "text": "煮る"}, "盛る"],
        "description": "簡単\n早い", "recipeYield": ["2", "2人分"],
        "nutrition": {"@type": "NutritionInformation", "calories": "620 calories",
                      "sodiumContent": "1.3g"}})"));
    ASSERT_FALSE(outcome.error);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(FieldOf(recipe, RecipeField::Name), U(u"  親子丼 "));
    EXPECT_EQ(recipe.origin, RecipeOrigin::WebPage);
    EXPECT_TRUE(recipe.japanese);
    // Several categories go into the one genre field, joined with the Japanese comma.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Genre), U(u"和食、丼"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Ingredients), U(u"鶏肉 200g\r\n卵 4個"));
    // The name of a section becomes a line without a number, and the numbering runs on past the
    // end of the section: 切る is 1 inside it, 煮る 2 and the plain string 盛る 3 after it.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Method),
              U(u"下ごしらえ\r\n1. 切る\r\n2. 煮る\r\n3. 盛る"));
    EXPECT_EQ(FieldOf(recipe, RecipeField::Memo), U(u"簡単\r\n早い"));
    // The texts as the source states them, for the mapping to read.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Calories), QStringLiteral("620 calories"));
    EXPECT_EQ(recipe.yield, QStringLiteral("2"));
    EXPECT_EQ(recipe.sodium, QStringLiteral("1.3g"));
    // A sodium value is not converted to salt here; it stays in sodium and Salt reads as empty.
    // Reserved is expected to differ from an empty text, as a web page has nothing to put there.
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), QString());
    EXPECT_EQ(FieldOf(recipe, RecipeField::Reserved), QStringLiteral("<none>"));
}

struct WebValueCase {
    const char* name;
    const char16_t* json;
    const char16_t* salt;
    const char16_t* sodium;
    const char16_t* yield;
};

void PrintTo(const WebValueCase& c, std::ostream* out) { *out << c.name; }

class WebRecipeValues : public ::testing::TestWithParam<WebValueCase> {};

// Salt only where the source labels a value as salt; the sodium and the
// yield as the source states them.
TEST_P(WebRecipeValues, AreKeptAsTheSourceStatesThem) {
    const ImportOutcome outcome = ImportJson(Utf8(GetParam().json));
    // Checked before first() is called. The recipes in this table have no name, which must not
    // keep them from being imported.
    ASSERT_EQ(outcome.recipes.size(), 1);
    const ImportedRecipe& recipe = outcome.recipes.first();
    EXPECT_EQ(FieldOf(recipe, RecipeField::Salt), U(GetParam().salt));
    EXPECT_EQ(recipe.sodium, U(GetParam().sodium));
    EXPECT_EQ(recipe.yield, U(GetParam().yield));
}

// Sodium whose own text says it is salt (食塩相当量) is expected in both places, unlike the plain "820
// mg". From a list of yields the entry with a digit is taken, so "約" gives way to "2人分"; when none
// has a digit the first one stays, here "one loaf". A yield given as the number 4 arrives as the
// text "4".
INSTANTIATE_TEST_SUITE_P(
    Nutrition, WebRecipeValues,
    ::testing::Values(
        WebValueCase{"SaltContent",
                     uR"({"@type":"Recipe","nutrition":{"saltContent":"2.1 g"},"recipeYield":4})",
                     u"2.1 g", u"", u"4"},
        WebValueCase{"SodiumInMilligrams",
                     uR"({"@type":"Recipe","nutrition":{"sodiumContent":"820 mg"},
                          "recipeYield":"8 servings"})",
                     u"", u"820 mg", u"8 servings"},
        WebValueCase{"SodiumLabelledAsSalt",
                     uR"({"@type":"Recipe","nutrition":{"sodiumContent":"食塩相当量 1.3g"}})",
                     u"食塩相当量 1.3g", u"食塩相当量 1.3g", u""},
        WebValueCase{"PropertyNamedSalt",
                     uR"({"@type":"Recipe","nutrition":{"塩分":"1.8g"},
                          "recipeYield":["約", "2人分"]})",
                     u"1.8g", u"", u"2人分"},
        WebValueCase{"YieldWithoutNumber",
                     uR"({"@type":"Recipe","recipeYield":["one loaf", "a loaf"]})", u"", u"",
                     u"one loaf"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonImport, OwnExportStaysACollectionRecipe) {
    const ImportedRecipe recipe = ImportJson(ExportJson(*Nikujaga())).recipes.first();
    // The recipe is written as schema.org JSON like that of a web page, which gets
    // RecipeOrigin::WebPage above; the import has to tell the two apart.
    EXPECT_EQ(recipe.origin, RecipeOrigin::Collection);
}

struct BadJsonCase {
    const char* name;
    const char* json;
    int line;
};

void PrintTo(const BadJsonCase& c, std::ostream* out) { *out << c.name; }

class BadJson : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(BadJson, IsRefusedWithItsLine) {
    const ImportOutcome outcome = ImportJson(GetParam().json);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line);
    // The wording is left open, as long as there is a message to show.
    EXPECT_FALSE(outcome.error->what.english.isEmpty());
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadJson,
    ::testing::Values(BadJsonCase{"Truncated", "[\n  {\"@type\": \"Recipe\",\n  \"name\": \"a", 3},
                      BadJsonCase{"MissingComma", "[\n{\"@type\": \"Recipe\"}\n{}]", 3},
                      BadJsonCase{"NoRecipe", "{\"@type\": \"WebPage\"}", 0},
                      BadJsonCase{"Scalar", "42", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

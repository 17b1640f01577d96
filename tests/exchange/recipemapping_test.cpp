/*
 * Checks the rules that turn the loose texts of an imported recipe into the forms this program's
 * fields hold, then how RecipeMapping applies such rules to a whole recipe. The first part is
 * tables of text in and text out, for nutrition values, yields, ingredient amounts, code page 932
 * and markup. The last tests pass an ImportedRecipe to fit, which changes it in place and adds
 * notes. What fit may change depends on the recipe's origin and its exact flags, so those tests
 * vary one of them on the same sample.
 */
#include "exchange/recipemapping.h"

#include <gtest/gtest.h>

#include "casename.h"
#include "common/cp932codec.h"
#include "exchange/cp932fitting.h"
#include "exchange/markuptext.h"
#include "exchange/nutritiontext.h"
#include "exchange/yieldscaling.h"
#include "qstringprinter.h"

namespace brodelia {
namespace {

// A text in, the text it gives.
struct TextCase {
    // The label identifies the case in messages. An empty expected text means that the rule finds
    // nothing to give.
    const char* what;
    const char16_t* in;
    const char16_t* out;
};

// GoogleTest prints a parameter through this operator, so a failure shows the label instead of raw
// pointers.
std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.what; }

class Calories : public ::testing::TestWithParam<TextCase> {};

TEST_P(Calories, AreWholeKilocaloriesFromTheFirstNumber) {
    EXPECT_EQ(CaloriesFromText(GetParam().in), QString::fromUtf16(GetParam().out));
}

// The thousands comma is dropped and full-width digits are read like plain ones. Decimals round to
// a whole, so 350.6 gives 351. Kilojoules are converted at about 4.184 to the kilocalorie, 1464
// giving 349.9 and so 350, but a kilocalorie figure wins over them even when it stands second.
INSTANTIATE_TEST_SUITE_P(Texts, Calories,
                         ::testing::Values(TextCase{"Plain", u"320 kcal", u"320"},
                                           TextCase{"ThousandsSeparator", u"1,200 kcal", u"1200"},
                                           TextCase{"About", u"約350kcal", u"350"},
                                           TextCase{"EnergyLabel", u"エネルギー 350kcal", u"350"},
                                           TextCase{"JapaneseUnit", u"420キロカロリー", u"420"},
                                           TextCase{"FullWidth", u"３２０ｋｃａｌ", u"320"},
                                           TextCase{"Decimal", u"350.6 Calories", u"351"},
                                           TextCase{"BareNumber", u"771", u"771"},
                                           TextCase{"KilojoulesOnly", u"1464 kJ", u"350"},
                                           TextCase{"KilojoulesBesideKilocalories",
                                                    u"1464 kJ / 350 kcal", u"350"},
                                           TextCase{"NoNumber", u"calories", u""}),
                         test::NameByWhat());

class Salt : public ::testing::TestWithParam<TextCase> {};

TEST_P(Salt, IsGramsOfSaltAsStated) {
    EXPECT_EQ(SaltFromText(GetParam().in), QString::fromUtf16(GetParam().out));
}

// Milligrams are divided by 1000, so 1500mg is 1.5. A trailing zero is dropped here, 2.10 becoming
// 2.1, whereas salt worked out from sodium keeps its one decimal, as in "2.0" below.
INSTANTIATE_TEST_SUITE_P(Texts, Salt,
                         ::testing::Values(TextCase{"Grams", u"1.3g", u"1.3"},
                                           TextCase{"Labelled", u"食塩相当量 2.10 g", u"2.1"},
                                           TextCase{"Milligrams", u"1500mg", u"1.5"},
                                           TextCase{"FullWidth", u"塩分１．２ｇ", u"1.2"}),
                         test::NameByWhat());

// The page's language is part of the input because the same text in grams means salt on a Japanese
// page and sodium elsewhere.
struct SodiumCase {
    const char* what;
    const char16_t* sodium;
    bool japanesePage;
    const char16_t* salt;
};

std::ostream& operator<<(std::ostream& os, const SodiumCase& c) { return os << c.what; }

class SaltFromSodiumValue : public ::testing::TestWithParam<SodiumCase> {};

TEST_P(SaltFromSodiumValue, IsMilligramsTimesTwoPointFiveFour) {
    EXPECT_EQ(SaltFromSodium(GetParam().sodium, GetParam().japanesePage),
              QString::fromUtf16(GetParam().salt));
}

// The result is milligrams times 2.54 over 1000, to one decimal: 1658 gives 4.211 and so 4.2, and
// 0.5 g is 500 mg, giving 1.27 and so 1.3. On a Japanese page 1.3g passes through as salt, but 25
// g is too much to be salt and is converted to 63.5. A word such as "milligrams" is converted on
// either kind of page.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaltFromSodiumValue,
    ::testing::Values(SodiumCase{"Milligrams", u"1658 mg", false, u"4.2"},
                      SodiumCase{"MilligramsWordOnAJapanesePage", u"800 milligrams", true, u"2.0"},
                      SodiumCase{"BareNumberIsMilligrams", u"512", false, u"1.3"},
                      SodiumCase{"GramsOnAJapanesePageAreSalt", u"1.3g", true, u"1.3"},
                      SodiumCase{"GramsElsewhereAreSodium", u"0.5 g", false, u"1.3"},
                      SodiumCase{"TooManyGramsForSaltAreSodium", u"25 g", true, u"63.5"},
                      SodiumCase{"NoNumber", u"n/a", false, u""}),
    test::NameByWhat());

struct YieldCase {
    const char* what;
    const char16_t* yield;
    double people;  // 0: not a number of people
};

std::ostream& operator<<(std::ostream& os, const YieldCase& c) { return os << c.what; }

class Yields : public ::testing::TestWithParam<YieldCase> {};

TEST_P(Yields, StatePeopleOrSomethingElse) {
    // The function gives no value for a yield that is not people, and the table writes that as 0.
    const std::optional<double> people = PeopleInYield(GetParam().yield);
    EXPECT_EQ(people.value_or(0), GetParam().people);
}

// A range counts by its lower number, so "3〜4人分" is 3 and "4-6" is 4. A bare number is taken as
// people. The counter decides otherwise: "2個分" ends like a portion but counts pieces, so it is not
// people.
INSTANTIATE_TEST_SUITE_P(
    Texts, Yields,
    ::testing::Values(YieldCase{"JapanesePortions", u"2人分", 2},
                      YieldCase{"JapaneseServed", u"3人前", 3},
                      YieldCase{"JapaneseRange", u"3〜4人分", 3},
                      YieldCase{"FullWidth", u"２人分", 2}, YieldCase{"Servings", u"8 servings", 8},
                      YieldCase{"Serves", u"Serves 6", 6}, YieldCase{"German", u"4 Portionen", 4},
                      YieldCase{"Bare", u"8", 8}, YieldCase{"BareRange", u"4-6", 4},
                      YieldCase{"Pieces", u"2個分", 0}, YieldCase{"Loaf", u"1 loaf", 0},
                      YieldCase{"Cookies", u"24 cookies", 0}, YieldCase{"Empty", u"", 0}),
    test::NameByWhat());

struct ScaleCase {
    const char* what;
    const char16_t* line;
    double factor;
    const char16_t* scaled;
};

std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << c.what; }

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, ScalesAmountsAndKeepsTheRest) {
    const ScaledIngredients scaled =
        ScaleIngredients({QString::fromUtf16(GetParam().line)}, GetParam().factor);
    // Asking with value(0) gives an empty text if no line came back, so the case fails by
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(scaled.lines.value(0), QString::fromUtf16(GetParam().scaled));
}

// A scaled amount is rewritten in plain digits, with "と" in a Japanese mixed fraction and a space
// in a Western one. Ranges and sizes stay as they are, even in brackets, while the amount before
// them is still scaled. The bracket in "4 cups (950ml)" repeats the amount and is halved with it,
// but "(14 oz)" after a bare count is the size of each can and stays. 100g times 4/3 is 133.3,
// written as 133. Unit words are not adjusted, hence "1 pounds".
INSTANTIATE_TEST_SUITE_P(
    Lines, Scaling,
    ::testing::Values(
        ScaleCase{"Grams", u"豚肉 200g", 2, u"豚肉 400g"},
        ScaleCase{"Pieces", u"じゃがいも 3個", 2, u"じゃがいも 6個"},
        ScaleCase{"FullWidthDigits", u"玉ねぎ １個", 2, u"玉ねぎ 2個"},
        ScaleCase{"Tablespoon", u"しょうゆ 大さじ2", 2, u"しょうゆ 大さじ4"},
        ScaleCase{"HalfTeaspoonDoubled", u"砂糖 小さじ1/2", 2, u"砂糖 小さじ1"},
        ScaleCase{"JapaneseMixedFraction", u"みりん 大さじ1と1/2", 2, u"みりん 大さじ3"},
        ScaleCase{"ToAJapaneseMixedFraction", u"酒 大さじ3", 0.5, u"酒 大さじ1と1/2"},
        ScaleCase{"Cup", u"水 カップ1", 2, u"水 カップ2"},
        ScaleCase{"Unscalable", u"塩 少々", 2, u"塩 少々"},
        ScaleCase{"AsNeeded", u"サラダ油 適量", 2, u"サラダ油 適量"},
        ScaleCase{"JapaneseRange", u"しいたけ 2〜3枚", 2, u"しいたけ 2〜3枚"},
        ScaleCase{"TrailingNumber", u"卵 2", 2, u"卵 4"},
        ScaleCase{"WesternLeading", u"2 pounds beef", 0.5, u"1 pounds beef"},
        ScaleCase{"EquivalentInBrackets", u"4 cups (950ml) water", 0.5, u"2 cups (475ml) water"},
        ScaleCase{"VulgarFraction", u"½ cup tomato paste", 0.5, u"1/4 cup tomato paste"},
        ScaleCase{"VulgarMixedNumber", u"2½ teaspoons salt", 2, u"5 teaspoons salt"},
        ScaleCase{"WesternMixedFraction", u"1 1/2 cups flour", 2, u"3 cups flour"},
        ScaleCase{"ToAWesternMixedFraction", u"3 tbsp butter", 0.5, u"1 1/2 tbsp butter"},
        ScaleCase{"Decimal", u"0.5 l milk", 2, u"1 l milk"},
        ScaleCase{"WesternRange", u"6-8 large tomatoes", 0.5, u"6-8 large tomatoes"},
        ScaleCase{"RangeInBrackets", u"1 teaspoon (2-3g) pepper", 2, u"2 teaspoon (2-3g) pepper"},
        ScaleCase{"SizeNotAmount", u"1 ½-inch knob ginger", 2, u"1 ½-inch knob ginger"},
        ScaleCase{"SizeOfWhatIsCounted", u"1 (14 oz) can tomatoes", 2, u"2 (14 oz) can tomatoes"},
        ScaleCase{"ThirdsRounded", u"100g flour", 4.0 / 3, u"133g flour"},
        ScaleCase{"Heading", u"Sauce", 2, u"Sauce"}),
    test::NameByWhat());

// The second argument chooses the Japanese "と" between whole and fraction, and makes no difference
// without a whole part. Common fractions are recognised, 0.375 being 3/8, while 0.7 matches none
// and stays decimal. A larger amount is given as a whole number, so 12.5 becomes 13 and not 12
// 1/2.
TEST(AmountText, WritesWholesFractionsAndDecimals) {
    EXPECT_EQ(AmountText(2, false), QStringLiteral("2"));
    EXPECT_EQ(AmountText(0.5, true), QStringLiteral("1/2"));
    EXPECT_EQ(AmountText(1.0 / 3, false), QStringLiteral("1/3"));
    EXPECT_EQ(AmountText(2 + 2.0 / 3, true), QStringLiteral("2と2/3"));
    EXPECT_EQ(AmountText(0.375, false), QStringLiteral("3/8"));
    EXPECT_EQ(AmountText(0.7, false), QStringLiteral("0.7"));
    EXPECT_EQ(AmountText(12.5, false), QStringLiteral("13"));
}

class NearestForms : public ::testing::TestWithParam<TextCase> {};

TEST_P(NearestForms, KeepTheMeaningInCodePage932) {
    Cp932Codec codec;
    const QString fitted = NearestCp932Text(GetParam().in, codec);
    EXPECT_EQ(fitted, QString::fromUtf16(GetParam().out));
}

// Characters that the code page holds pass unchanged, curly quotes and circled digits among them.
// The rest take a near form: "2½" needs a space put in, or "2 1/2" would read as 21 halves, and ß
// becomes two letters. A combining accent is dropped from its letter. What has no near form stays
// in the text, so a result is not yet certain to be encodable.
INSTANTIATE_TEST_SUITE_P(
    Texts, NearestForms,
    ::testing::Values(TextCase{"HeldAsItIs", u"肉じゃが “煮物” ～ ①", u"肉じゃが “煮物” ～ ①"},
                      TextCase{"NoBreakSpace", u"1\u00A0cup", u"1 cup"},
                      TextCase{"Fractions", u"½ ¼ ⅓", u"1/2 1/4 1/3"},
                      TextCase{"MixedNumber", u"2½ cups", u"2 1/2 cups"},
                      TextCase{"Dashes", u"1–2 cups — or more", u"1－2 cups — or more"},
                      TextCase{"LowQuotes", u"„gut‚", u"\"gut'"},
                      TextCase{"Diacritics", u"crème brûlée, Müsli", u"creme brulee, Musli"},
                      TextCase{"SharpS", u"Soße", u"Sosse"},
                      TextCase{"CombiningMark", u"e\u0301", u"e"},
                      TextCase{"Trademark", u"Brand™", u"BrandTM"},
                      TextCase{"NothingNear", u"♥😀", u"♥😀"}),
    test::NameByWhat());

TEST(UnholdableCharacters, NamesEachOnceWithItsCode) {
    Cp932Codec codec;
    // Characters are listed in the order they first appear, and the second 😀 is not repeated. The
    // code is that of the whole character, U+1F600, not of the two UTF-16 units that store it. An
    // empty text means that everything fits.
    EXPECT_EQ(UnholdableCharacters(u"a😀b♥😀", codec),
              QStringLiteral("\"😀\" (U+1F600), \"♥\" (U+2665)"));
    EXPECT_EQ(UnholdableCharacters(u"肉じゃが", codec), QString());
}

class Markup : public ::testing::TestWithParam<TextCase> {};

TEST_P(Markup, GivesThePlainText) {
    EXPECT_EQ(PlainTextOfMarkup(GetParam().in), QString::fromUtf16(GetParam().out));
}

// Paragraph ends and <br> become line breaks, with none left at the end. Tags that only appear
// once the entities are decoded are removed as well. A "<" followed by a space is text, and so is
// a lone "&".
INSTANTIATE_TEST_SUITE_P(
    Texts, Markup,
    ::testing::Values(TextCase{"Plain", u"Mix well & serve", u"Mix well & serve"},
                      TextCase{"Entities", u"Grandma&#039;s &amp; &quot;best&quot;",
                               u"Grandma's & \"best\""},
                      TextCase{"Tags", u"<p>Mix <b>well</b>.</p><p>Bake.</p>", u"Mix well.\nBake."},
                      TextCase{"LineBreak", u"Mix<br>Bake", u"Mix\nBake"},
                      TextCase{"EscapedTwice", u"&lt;p&gt;Mix&lt;/p&gt;", u"Mix"},
                      TextCase{"LessThanInText", u"温度 < 180℃", u"温度 < 180℃"},
                      TextCase{"Japanese", u"<li>じゃがいもを切る</li>", u"じゃがいもを切る"}),
    test::NameByWhat());

// Each field carries something to tidy: stray line breaks and spaces, an entity, a blank line
// among the ingredients, paragraph tags. Salt and exchange units are left unset, so whatever they
// hold after fitting was derived from the sodium and the calories.
ImportedRecipe WebRecipe() {
    ImportedRecipe recipe;
    recipe.origin = RecipeOrigin::WebPage;
    recipe[RecipeField::Name] = QStringLiteral("\n  Mom&#039;s 肉じゃが ");
    recipe[RecipeField::Genre] = QStringLiteral("\n和食");
    recipe[RecipeField::Calories] = QStringLiteral("約1,200kcal");
    recipe[RecipeField::Ingredients] =
        QStringLiteral("  じゃがいも 3個 \r\n\r\n牛肉 200g\r\n塩 少々");
    recipe[RecipeField::Method] = QStringLiteral("<p>切る。</p>\r\n<p>煮る。</p>");
    recipe.yield = QStringLiteral("2人分");
    recipe.sodium = QStringLiteral("1.3g");
    recipe.japanese = true;
    return recipe;
}

TEST(RecipeMapping, FitsAWebRecipeToTheFields) {
    ImportedRecipe recipe = WebRecipe();
    RecipeMapping().fit(recipe);
    EXPECT_EQ(recipe[RecipeField::Name], QStringLiteral("Mom's 肉じゃが"));
    EXPECT_EQ(recipe[RecipeField::Genre], QStringLiteral("和食"));
    EXPECT_EQ(recipe[RecipeField::Calories], QStringLiteral("1200"));
    // Worked out from the calories, as the source gave none: 1200 kcal at 80 to the unit is 15.0.
    EXPECT_EQ(recipe[RecipeField::ExchangeUnits], QStringLiteral("15.0"));
    // The sodium text is in grams and the recipe is flagged Japanese, so 1.3g is taken as salt and
    // not multiplied.
    EXPECT_EQ(recipe[RecipeField::Salt], QStringLiteral("1.3"));
    // Two people to four doubles the amounts, 3 to 6 and 200 to 400. "少々" has no number and stays,
    // and the blank line is dropped.
    EXPECT_EQ(recipe[RecipeField::Ingredients],
              QStringLiteral("じゃがいも 6個\r\n牛肉 400g\r\n塩 少々"));
    EXPECT_EQ(recipe[RecipeField::Method], QStringLiteral("切る。\r\n煮る。"));
    ASSERT_EQ(recipe.notes.size(), 1);
    EXPECT_TRUE(recipe.notes[0].english.contains(QStringLiteral("2人分")));
    // The count in the note covers only the two lines that were changed, so a user can see that
    // the salt was left alone.
    EXPECT_EQ(
        recipe.notes[0].japanese,
        QStringLiteral("元のレシピは「2人分」: 分量を4人分に直しました（2か所。ほかはそのまま）"));
}

TEST(RecipeMapping, KeepsAYieldThatIsNotPeopleOnTheFirstLine) {
    // The two yields reach the same result for different reasons. "2個分" is not a number of people.
    // "6人分" is, but neither ingredient has an amount to scale, so the original yield must stay
    // visible here too.
    for (const QString& yield : {QStringLiteral("2個分"), QStringLiteral("6人分")}) {
        ImportedRecipe recipe;
        recipe.origin = RecipeOrigin::OtherProgram;
        recipe[RecipeField::Ingredients] = QStringLiteral("塩 少々\r\n油 適量");
        recipe.yield = yield;
        RecipeMapping().fit(recipe);
        EXPECT_EQ(recipe[RecipeField::Ingredients],
                  QStringLiteral("（元のレシピは%1）\r\n塩 少々\r\n油 適量").arg(yield));
        EXPECT_EQ(recipe.notes.size(), 1);
    }
}

TEST(RecipeMapping, ScalesTheAmountsAsTheSourceWroteThem) {
    ImportedRecipe recipe;
    recipe.origin = RecipeOrigin::WebPage;
    recipe[RecipeField::Ingredients] = QStringLiteral("2½ teaspoons salt\r\n1½ cups rice");
    recipe.yield = QStringLiteral("6 servings");
    RecipeMapping().fit(recipe);
    // Six servings to four is a factor of 2/3: 2½ becomes 1 2/3 and 1½ becomes 1. The vulgar
    // fractions have to be understood as part of the number, or only the 2 and the 1 would be
    // scaled.
    EXPECT_EQ(recipe[RecipeField::Ingredients],
              QStringLiteral("1 2/3 teaspoons salt\r\n1 cups rice"));
}

TEST(RecipeMapping, LeavesThisProgramsTextsAsTheyAre) {
    ImportedRecipe recipe = WebRecipe();
    // This is the sample that the web test sees rewritten, and only its origin differs. Even its
    // markup, its yield of two and the unset salt must then stay untouched, with no note added.
    recipe.origin = RecipeOrigin::Collection;
    const ImportedRecipe before = recipe;
    RecipeMapping().fit(recipe);
    EXPECT_EQ(recipe.fields, before.fields);
    EXPECT_TRUE(recipe.notes.isEmpty());
}

TEST(RecipeMapping, LeavesExactFieldsAlone) {
    ImportedRecipe recipe = WebRecipe();
    // The flags are indexed by the field's number. Each one protects its own field from fitting,
    // so the ingredients are not scaled here although the yield is still "2人分".
    recipe.exact[static_cast<int>(RecipeField::Ingredients)] = true;
    recipe.exact[static_cast<int>(RecipeField::Calories)] = true;
    RecipeMapping().fit(recipe);
    // Compared with a freshly built sample, because fit has already changed this one in place.
    EXPECT_EQ(recipe[RecipeField::Ingredients], WebRecipe()[RecipeField::Ingredients]);
    EXPECT_EQ(recipe[RecipeField::Calories], QStringLiteral("約1,200kcal"));
}

}  // namespace
}  // namespace brodelia

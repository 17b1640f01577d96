/*
 * Appends small batches of imported recipes to an in-memory store and checks the verdicts, the
 * texts the table then holds and the recipe count. Positions count from 1, so a verdict with
 * position 0 means that the recipe was skipped, and its message says why. The parameterized cases
 * put one text into one field and compare the complete list of English warnings. The last two
 * tests set the exact flag of a field, which marks its text as already being in stored form and
 * turns off the cleaning and the warnings for it.
 */
#include "exchange/collectionappender.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::U;

// Sets the name first and the listed fields after it, so a Name in the list would replace the
// first argument. Fields that are not listed stay unset, which is different from being set to an
// empty text.
ImportedRecipe Recipe(const QString& name,
                      std::vector<std::pair<RecipeField, QString>> fields = {}) {
    ImportedRecipe recipe;
    recipe[RecipeField::Name] = name;
    for (auto& [field, text] : fields) recipe[field] = text;
    return recipe;
}

// The store begins with one recipe, so the first new one lands at 2. A name of three blanks counts
// as no name, and the recipe skipped for it uses up no position: the third lands at 3, not 4.
TEST(CollectionAppender, AddsAfterTheLastRecipeAndSkipsOnesWithoutAName) {
    auto store = test::StoreOf({{{RecipeField::Name, QStringLiteral("old")}}});
    const QList<AppendVerdict> verdicts = CollectionAppender().append(
        *store, {Recipe(U(u"カレー"), {{RecipeField::Calories, QStringLiteral("700")}}),
                 Recipe(QStringLiteral("   ")), Recipe(U(u"うどん"))});
    ASSERT_EQ(verdicts.size(), 3);
    EXPECT_EQ(verdicts[0].position, 2);
    EXPECT_EQ(verdicts[1].position, 0);
    EXPECT_EQ(verdicts[1].skipped.english, QStringLiteral("no name"));
    EXPECT_EQ(verdicts[1].skipped.japanese, U(u"料理名がありません"));
    EXPECT_EQ(verdicts[2].position, 3);
    EXPECT_EQ(store->recipeCount, 3);
    // Calories is 4 characters wide and texts are padded with blanks, so 700 reads back with one
    // blank after it.
    EXPECT_EQ(store->table.readField(2, RecipeField::Calories), QStringLiteral("700 "));
    // Fields the file does not give are empty, as the window registers them;
    // Reserved stays as the position held it.
    EXPECT_EQ(store->table.readField(2, RecipeField::Genre), QString(20, u' '));
    EXPECT_EQ(store->table.readField(2, RecipeField::Reserved), QString(4, QChar(0)));
}

TEST(CollectionAppender, SkipsEveryRecipeOnceTheTableIsFull) {
    auto store = test::StoreOf({});
    // Raising the count is enough, the positions themselves stay unfilled, since the room left is
    // worked out from it: one recipe still fits, as number 1000, and the next two are refused.
    store->recipeCount = 999;
    const QList<AppendVerdict> verdicts =
        CollectionAppender().append(*store, {Recipe(u"a"_qs), Recipe(u"b"_qs), Recipe(u"c"_qs)});
    EXPECT_EQ(verdicts[0].position, 1000);
    EXPECT_EQ(verdicts[1].position, 0);
    EXPECT_EQ(verdicts[1].skipped.english, QStringLiteral("the collection is full (1000 recipes)"));
    EXPECT_EQ(verdicts[2].position, 0);
    EXPECT_EQ(store->recipeCount, 1000);
}

struct WarningCase {
    const char* name;
    RecipeField field;
    QString text;
    QStringList warnings;
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class AppendWarnings : public ::testing::TestWithParam<WarningCase> {};

// Comparing the lists whole and in order makes a warning too many fail as surely as a missing one;
// the cases with an empty list rest on that.
TEST_P(AppendWarnings, SaysWhatTheFileCannotKeep) {
    auto store = test::StoreOf({});
    ImportedRecipe recipe = Recipe(QStringLiteral("dish"));
    recipe[GetParam().field] = GetParam().text;
    const QList<AppendVerdict> verdicts = CollectionAppender().append(*store, {recipe});
    QStringList english;
    for (const ImportMessage& warning : verdicts.first().warnings) english.append(warning.english);
    EXPECT_EQ(english, GetParam().warnings);
}

TEST(CollectionAppender, WarnsInJapaneseTooNamingTheFieldByItsCaption) {
    auto store = test::StoreOf({});
    ImportedRecipe recipe = Recipe(QStringLiteral("dish"));
    // The emoji takes two UTF-16 units but is one character, so it must be named once with its
    // full code point, not as two surrogates.
    recipe[RecipeField::Method] = U(u"焼く😋");
    const QList<ImportMessage> warnings =
        CollectionAppender().append(*store, {recipe}).first().warnings;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].japanese,
              U(u"作り方: シフトJISにない文字は「?」になります: \"😋\" (U+1F60B)"));
}

// Calories is limited to 4 characters, while Genre here runs into its bytes: a kanji takes 2 in
// code page 932, so ten fill the 20 bytes, an a after them makes 21, and twelve need 24. Blanks
// past the width lose nothing and give no warning. A character that occurs twice, such as the NUL
// in the control character case, is named once, in order of first appearance. That text is given
// with its length of 14 because a NUL would otherwise end it.
INSTANTIATE_TEST_SUITE_P(
    Fields, AppendWarnings,
    ::testing::Values(
        WarningCase{"FitsItsWidth", RecipeField::Genre, U(u"和食（家庭料理）"), {}},
        WarningCase{
            "TrailingSpacesAreNoCut", RecipeField::Calories, QStringLiteral("280      "), {}},
        WarningCase{"TooManyCharacters",
                    RecipeField::Calories,
                    QStringLiteral("12345"),
                    {QStringLiteral("Calories cut to its 4 characters")}},
        WarningCase{"FillsItsCharacters", RecipeField::Calories, QStringLiteral("1234"), {}},
        WarningCase{"TooManyBytes",
                    RecipeField::Genre,
                    U(u"和食和食和食和食和食和食"),
                    {QStringLiteral("Genre cut to the 20 bytes the file keeps of it")}},
        WarningCase{"FillsItsBytes", RecipeField::Genre, U(u"和食和食和食和食和食"), {}},
        WarningCase{"OneByteTooMany",
                    RecipeField::Genre,
                    U(u"和食和食和食和食和食a"),
                    {QStringLiteral("Genre cut to the 20 bytes the file keeps of it")}},
        WarningCase{
            "NotInCodePage932",
            RecipeField::Memo,
            U(u"美味しい😋 ?♥😋"),
            {U(u"Memo: characters that code page 932 cannot hold became \"?\": \"😋\" (U+1F60B), "
               u"\"♥\" (U+2665)")}},
        WarningCase{"QuestionMarkTypedAsSuch", RecipeField::Memo, QStringLiteral("why?"), {}},
        WarningCase{"ControlCharacters",
                    RecipeField::Method,
                    QString::fromUtf16(u"a\0b\x1b[0m\x7f\0\tc\r\nd", 14),
                    {QStringLiteral("Method: control characters became spaces: U+0000, U+001B, "
                                    "U+007F")}},
        WarningCase{"TabAndLineBreaksAreText",
                    RecipeField::Ingredients,
                    QStringLiteral("a\tb\r\nc\nd\re"),
                    {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A control character from outside is stored as a space, in its place, so
// that a NUL never reaches the file; a name of nothing else is no name.
TEST(CollectionAppender, StoresControlCharactersFromOutsideAsSpaces) {
    auto store = test::StoreOf({});
    const QList<AppendVerdict> verdicts = CollectionAppender().append(
        *store, {Recipe(QString::fromUtf16(u"a\0b\x01", 4),
                        {{RecipeField::Memo, QString::fromUtf16(u"\x1b[1mx\tz", 7)}}),
                 Recipe(QString::fromUtf16(u"\0\0\x02", 3))});
    EXPECT_EQ(store->table.readField(1, RecipeField::Name),
              QStringLiteral("a b").leftJustified(40));
    // The escape character alone is replaced: the rest of the sequence is plain text, and the tab
    // stays.
    EXPECT_EQ(store->table.readField(1, RecipeField::Memo),
              QStringLiteral(" [1mx\tz").leftJustified(200));
    ASSERT_EQ(verdicts[0].warnings.size(), 2);
    EXPECT_EQ(verdicts[0].warnings[0].english,
              QStringLiteral("Name: control characters became spaces: U+0000, U+0001"));
    EXPECT_EQ(verdicts[0].warnings[1].english,
              QStringLiteral("Memo: control characters became spaces: U+001B"));
    EXPECT_EQ(verdicts[0].warnings[1].japanese, U(u"一口メモ: 制御文字は空白になります: U+001B"));
    EXPECT_EQ(verdicts[1].skipped.english, QStringLiteral("no name"));
    EXPECT_EQ(store->recipeCount, 1);
}

// The stored text of this program's own export keeps its control characters,
// as the file it came from held them: export and import give that file back.
TEST(CollectionAppender, KeepsControlCharactersOfItsOwnStoredTexts) {
    auto store = test::StoreOf({});
    ImportedRecipe recipe = Recipe(QStringLiteral("dish"));
    recipe[RecipeField::Memo] = QString::fromUtf16(u"x\0y", 3);
    // Without this flag the NUL would be stored as a blank and reported, as in the test above.
    recipe.exact[static_cast<int>(RecipeField::Memo)] = true;
    EXPECT_TRUE(CollectionAppender().append(*store, {recipe}).first().warnings.isEmpty());
    EXPECT_EQ(store->table.readField(1, RecipeField::Memo),
              QString::fromUtf16(u"x\0y", 3).leftJustified(200));
}

TEST(CollectionAppender, WarnsNothingForTheStoredTextOfItsOwnExport) {
    auto store = test::StoreOf({});
    // 45 characters are 5 more than the name holds, which without the flag would be reported as a
    // cut.
    ImportedRecipe recipe = Recipe(QString(45, u'x'));
    recipe.exact[static_cast<int>(RecipeField::Name)] = true;
    recipe[RecipeField::Reserved] = QStringLiteral("ab");
    EXPECT_TRUE(CollectionAppender().append(*store, {recipe}).first().warnings.isEmpty());
    EXPECT_EQ(store->table.readField(1, RecipeField::Reserved), QStringLiteral("ab  "));
}

}  // namespace
}  // namespace brodelia

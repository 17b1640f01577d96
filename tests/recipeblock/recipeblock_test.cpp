/*
 * Checks the text block made from a recipe, byte for byte in code page 932, and the trimming of
 * spaces it relies on. A RecipeBlock goes through FormatRecipeBlock and then Cp932Codec, and the
 * bytes are compared with fixture blocks or, for the title, with a line put together from
 * asterisks and the name. Title cases look at the first line alone, since its asterisk runs depend
 * on the name.
 */
#include "recipeblock/recipeblock.h"

#include <gtest/gtest.h>

#include <ostream>

#include "blockfixtures.h"
#include "common/cp932codec.h"

namespace brodelia {
namespace {

using test::EmptyBlock;
using test::Hex;
using test::NikujagaBlock;
using test::Stars;

RecipeBlock Nikujaga() {
    return {
        .name = QString::fromUtf16(u"肉じゃが"),
        .genre = QString::fromUtf16(u"和食"),
        .calories = QStringLiteral("280"),
        .salt = QStringLiteral("2.1"),
        .units = QStringLiteral("3.5"),
        .ingredients = QString::fromUtf16(u"じゃがいも\u30004個\r\n牛肉\u3000200g"),
        .method = QString::fromUtf16(u"材料を鍋で煮る。"),
        .memo = QString::fromUtf16(u"冷めても美味しい。"),
    };
}

QByteArray EncodedBlock(const RecipeBlock& recipe) {
    Cp932Codec codec;
    return codec.encode(FormatRecipeBlock(recipe));
}

QByteArray FirstLine(const QByteArray& block) { return block.left(block.indexOf("\r\n")); }

TEST(FormatRecipeBlockTest, WritesTheNikujagaExampleByteForByte) {
    const QByteArray block = EncodedBlock(Nikujaga());
    // Both sides are compared as spaced hex, so a mismatch prints readable byte values instead of
    // raw code page 932 text.
    EXPECT_EQ(block.toHex(' '), NikujagaBlock().toHex(' '));
    // The name has 4 characters of 2 bytes each: 33 asterisks, a space, 8 bytes, a space and 33
    // asterisks make 76.
    EXPECT_EQ(FirstLine(block).size(), 76);
}

TEST(FormatRecipeBlockTest, EmptyRecipeLeavesTheLabelsStandingAlone) {
    EXPECT_EQ(EncodedBlock({}).toHex(' '), EmptyBlock().toHex(' '));
}

TEST(FormatRecipeBlockTest, TrimsTheNameAndTheFourShortValuesItself) {
    RecipeBlock padded = Nikujaga();
    // Untrimmed, this name would count 9 characters instead of 4 and shorten both asterisk runs,
    // so the title also shows that trimming comes before counting.
    padded.name = QStringLiteral("  ") + padded.name + QStringLiteral("   ");
    padded.genre = QStringLiteral(" ") + padded.genre + QStringLiteral(" ");
    padded.calories = QStringLiteral("280 ");
    padded.salt = QStringLiteral(" 2.1");
    padded.units = QStringLiteral("  3.5  ");
    EXPECT_EQ(EncodedBlock(padded).toHex(' '), NikujagaBlock().toHex(' '));
}

struct TitleCase {
    const char* what;
    QString name;
    QByteArray line;  // line 1 in code page 932, without its CR LF
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's label in place
// of its members.
void PrintTo(const TitleCase& title, std::ostream* out) { *out << title.what; }

class TitleLineTest : public ::testing::TestWithParam<TitleCase> {};

// Each run has 37 minus the name's length in characters, not bytes: 5 letters give 32, 36 give 1,
// and from 37 on there are none. The spaces around the name stay in every case.
TEST_P(TitleLineTest, AsteriskRunsFollowTheTrimmedNameLength) {
    RecipeBlock recipe;
    recipe.name = GetParam().name;
    EXPECT_EQ(FirstLine(EncodedBlock(recipe)), GetParam().line);
}

const QByteArray kA = Hex("82a0");  // あ

INSTANTIATE_TEST_SUITE_P(
    Names, TitleLineTest,
    ::testing::Values(
        TitleCase{"five_half_width_letters_71_bytes", QStringLiteral("Curry"),
                  Stars(32) + " Curry " + Stars(32)},
        TitleCase{"thirty_six_full_width", QString(36, QChar(u'あ')),
                  "* " + kA.repeated(36) + " *"},
        TitleCase{"thirty_six_half_width", QString(36, QChar(u'a')),
                  "* " + QByteArray(36, 'a') + " *"},
        TitleCase{"thirty_seven_no_asterisks", QString(37, QChar(u'あ')),
                  " " + kA.repeated(37) + " "},
        TitleCase{"forty_no_asterisks", QString(40, QChar(u'あ')), " " + kA.repeated(40) + " "},
        TitleCase{"thirty_seven_after_trimming",
                  QStringLiteral("  ") + QString(37, QChar(u'a')) + QStringLiteral("  "),
                  " " + QByteArray(37, 'a') + " "},
        TitleCase{"ideographic_space_is_kept_and_counted", QString::fromUtf16(u"\u3000肉じゃが"),
                  Stars(32) + " " + Hex("8140") + test::kNikujaga + " " + Stars(32)},
        TitleCase{"only_spaces_is_empty", QStringLiteral("     "), Stars(37) + "  " + Stars(37)}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A plain TEST can share the fixture's name because the parameterised cases run under the suite
// Names/TitleLineTest.
TEST(TitleLineTest, FiveHalfWidthLettersMakeA71ByteLine) {
    RecipeBlock recipe;
    recipe.name = QStringLiteral("Curry");
    EXPECT_EQ(FirstLine(EncodedBlock(recipe)).size(), 71);
}

TEST(TrimSpacesTest, RemovesOnlyLeadingAndTrailingAsciiSpaces) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QString::fromUtf16(u"\u3000和食\u3000"), QString::fromUtf16(u"\u3000和食\u3000")},
        {QString::fromUtf16(u" \u3000和食 "), QString::fromUtf16(u"\u3000和食")},
        {QStringLiteral("\t280 "), QStringLiteral("\t280")},
        {QStringLiteral("    "), QString()},
        {QString(), QString()},
    };
    // QString compares null and empty as equal, so the all-spaces case accepts either result.
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimSpaces(text), trimmed) << text.toStdString();
}

}  // namespace
}  // namespace brodelia

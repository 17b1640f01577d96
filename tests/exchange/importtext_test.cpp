/*
 * Checks how the bytes of a recipe file become text: DecodeImportText either takes the encoding it
 * is given or works it out from the bytes, and ImportRecipes must report the same encoding and
 * still find recipes. The sample texts are written as UTF-16 literals and turned into files of
 * other code pages by Encoded, so that one literal serves both as the input and as the expected
 * result. Further tests cover encodings that cannot be used, the limits of well-formed UTF-8 and
 * the keeping of line breaks.
 */
#include "exchange/importtext.h"

#include <gtest/gtest.h>

#include "common/iconvconverter.h"
#include "exchange/importformat.h"
#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::Utf8;

// The text in the encoding `name`, as a file written there holds it.
QByteArray Encoded(const char16_t* text, const char* name) {
    const QByteArray utf8 = Utf8(text);
    // The target encoding comes first and the source second, the order iconv_open takes them in.
    IconvConverter converter(name, "UTF-8");
    // The code pages used here need at most two bytes for a character, and UTF-8 needs at least
    // one, so twice the UTF-8 length is enough. The extra 4 keep the buffer from being empty for
    // an empty text.
    QByteArray out(utf8.size() * 2 + 4, '\0');
    const IconvConverter::Result result =
        converter.convert(utf8.data(), std::size_t(utf8.size()), out.data(), out.size());
    // An ASSERT returns without a value, which a function returning QByteArray cannot do, so a
    // failure is only recorded here and the caller goes on with what was written.
    EXPECT_EQ(result.status, IconvConverter::Status::Converted) << name;
    out.resize(qsizetype(result.written));
    return out;
}

// The quoted last field of the first recipe holds line breaks, so a record is longer than a line.
// The half-width ｶﾂ is stored as single bytes above 0x7F in CP932, beside the two-byte characters
// around it.
const char16_t* const kJapaneseCsv =
    u"料理名,ジャンル,熱量,材料\r\n"
    u"肉じゃが,和食,280,\"じゃがいも 4個\r\n牛肉 200g\r\nしょうゆ 大さじ3\"\r\n"
    u"ｶﾂ丼,丼もの,650,とんかつ 1枚\r\n";

// A MealMaster recipe of a program on Western Windows: the fraction, umlaut,
// sharp s, curly quotes, apostrophe and dash that CP1252 has and CP437 not
// at these bytes.
const char16_t* const kWindowsMealMaster =
    u"MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
    u"\r\n"
    u"      Title: Süße Grießklößchen\r\n"
    u" Categories: Desserts\r\n"
    u"      Yield: 4 servings\r\n"
    u"\r\n"
    u"      1 ½ c  Milk\r\n"
    u"    100 g  Grieß\r\n"
    u"\r\n"
    u"  Bring the milk to a boil – “don’t let it burn” – and stir in the Grieß.\r\n"
    u"\r\n"
    u"MMMMM\r\n";

// The same from MealMaster itself on DOS: ü at 0x81, which CP1252 lacks, and
// a box drawn around a tip.
const char16_t* const kDosMealMaster =
    u"MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
    u"\r\n"
    u"      Title: Müsli\r\n"
    u" Categories: Breakfast\r\n"
    u"   Servings:  2\r\n"
    u"\r\n"
    u"      1 ½ c  Oats\r\n"
    u"      1    Apple, grated\r\n"
    u"\r\n"
    u"  ╔═══════════════╗\r\n"
    u"  ║ Soak at night ║\r\n"
    u"  ╚═══════════════╝\r\n"
    u"\r\n"
    u"MMMMM\r\n";

// A DOS recipe whose every byte is a CP1252 character too: the letters
// inside its words and its box tell it apart.
const char16_t* const kDosFrenchMealMaster =
    u"MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"
    u"\r\n"
    u"      Title: Crème brûlée\r\n"
    u" Categories: Desserts\r\n"
    u"   Servings:  4\r\n"
    u"\r\n"
    u"      2 ½ c  Crème fraîche\r\n"
    u"\r\n"
    u"  ┌─────────────┐\r\n"
    u"  │ Cuire à 150 │\r\n"
    u"  └─────────────┘\r\n"
    u"\r\n"
    u"MMMMM\r\n";

// Katakana runs, whose second bytes are mostly ASCII.
const char16_t* const kKatakanaCsv =
    u"料理名,材料\r\nトマトスープ,トマト 2個 キャベツ 1/4個 ベーコン 50g コンソメ\r\n";

// Every byte of it decodes as code page 932 too ("M《li mit Kгe").
const char16_t* const kDosGermanMealMaster =
    u"MMMMM----- Recipe via Meal-Master\r\n"
    u"      Title: Müsli mit Käse\r\n"
    u"\r\n"
    u"  Rühren.\r\n"
    u"MMMMM\r\n";

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QString option;        // --encoding; empty: told from the bytes
    QString encoding;      // what the file is said to be read in
    const char16_t* text;  // what it reads as
};

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreToldFromTheBytesOrTakenAsGiven) {
    const EncodingCase& c = GetParam();
    const ImportText decoded = DecodeImportText(c.bytes, c.option);
    // Stops here on an error, as the comparisons below would only repeat the failure with less to
    // read.
    ASSERT_FALSE(decoded.error) << decoded.error->what.english.toStdString();
    EXPECT_EQ(decoded.encoding, c.encoding);
    // No converted text means that the bytes were UTF-8 already and are to be used as they are.
    // Both sides are compared as QString, so a wrong guess shows up as wrong characters.
    EXPECT_EQ(QString::fromUtf8(decoded.converted ? *decoded.converted : c.bytes),
              QString::fromUtf16(c.text));

    // The same bytes go through the whole import as well: the encoding must reach the outcome
    // unchanged, and the text must be good enough for a parser to find a recipe in it.
    ImportOptions options;
    options.encoding = c.option;
    const ImportOutcome outcome = ImportRecipes(c.bytes, options);
    ASSERT_FALSE(outcome.error) << outcome.error->what.english.toStdString();
    EXPECT_EQ(outcome.encoding, c.encoding);
    EXPECT_FALSE(outcome.recipes.isEmpty());
}

// The last two cases show that a given encoding wins even where it reads the text wrongly. Byte
// 0xBD is ½ in CP1252 but œ in ISO-8859-15, and the quotes and dashes at 0x92 to 0x96 become
// control characters. In the same way the UTF-8 bytes C3 BC of ü read as Ã¼ in ISO-8859-1. The
// Japanese text with the byte order mark is spelled out again because a literal can be joined to
// another literal, but not to the pointer kJapaneseCsv.
INSTANTIATE_TEST_SUITE_P(
    Samples, Encodings,
    ::testing::Values(
        EncodingCase{"Utf8", Utf8(kWindowsMealMaster), {}, kUtf8Name, kWindowsMealMaster},
        EncodingCase{"Utf8WithAByteOrderMark",
                     "\xEF\xBB\xBF" + Utf8(kJapaneseCsv),
                     {},
                     kUtf8Name,
                     u"\uFEFF料理名,ジャンル,熱量,材料\r\n"
                     u"肉じゃが,和食,280,\"じゃがいも 4個\r\n牛肉 200g\r\n"
                     u"しょうゆ 大さじ3\"\r\nｶﾂ丼,丼もの,650,とんかつ 1枚\r\n"},
        EncodingCase{"Cp932Csv", Encoded(kJapaneseCsv, "CP932"), {}, kCp932Name, kJapaneseCsv},
        EncodingCase{
            "Cp932KatakanaCsv", Encoded(kKatakanaCsv, "CP932"), {}, kCp932Name, kKatakanaCsv},
        EncodingCase{"Cp437ThatDecodesAsCp932Too",
                     Encoded(kDosGermanMealMaster, "CP437"),
                     {},
                     kCp437Name,
                     kDosGermanMealMaster},
        EncodingCase{"Cp1252MealMaster",
                     Encoded(kWindowsMealMaster, "CP1252"),
                     {},
                     kCp1252Name,
                     kWindowsMealMaster},
        EncodingCase{
            "Cp437MealMaster", Encoded(kDosMealMaster, "CP437"), {}, kCp437Name, kDosMealMaster},
        EncodingCase{"Cp437WhoseBytesAreAllCp1252Too",
                     Encoded(kDosFrenchMealMaster, "CP437"),
                     {},
                     kCp437Name,
                     kDosFrenchMealMaster},
        EncodingCase{"GivenEncodingOverTheGuess", Encoded(kWindowsMealMaster, "CP1252"),
                     QStringLiteral("ISO-8859-15"), QStringLiteral("ISO-8859-15"),
                     u"MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
                     u"\r\n"
                     u"      Title: Süße Grießklößchen\r\n"
                     u" Categories: Desserts\r\n"
                     u"      Yield: 4 servings\r\n"
                     u"\r\n"
                     u"      1 œ c  Milk\r\n"
                     u"    100 g  Grieß\r\n"
                     u"\r\n"
                     u"  Bring the milk to a boil \u0096 \u0093don\u0092t let it burn\u0094 "
                     u"\u0096 and stir in the Grieß.\r\n"
                     u"\r\n"
                     u"MMMMM\r\n"},
        EncodingCase{"GivenEncodingOverUtf8",
                     Utf8(u"MMMMM----- Recipe via Meal-Master\n Title: Müsli\n\n  oats\nMMMMM\n"),
                     QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-1"),
                     u"MMMMM----- Recipe via Meal-Master\n Title: MÃ¼sli\n\n  oats\nMMMMM\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct BadEncodingCase {
    const char* name;
    QByteArray bytes;
    QString option;
    // 0 where the fault lies in the option and not in a line of the file.
    int line;
    QString message;
};

void PrintTo(const BadEncodingCase& c, std::ostream* out) { *out << c.name; }

class BadEncodings : public ::testing::TestWithParam<BadEncodingCase> {};

TEST_P(BadEncodings, RefuseTheFileNamingTheEncoding) {
    ImportOptions options;
    options.encoding = GetParam().option;
    const ImportOutcome outcome = ImportRecipes(GetParam().bytes, options);
    // The error is dereferenced below, so the test has to end here if there is none.
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, GetParam().line);
    EXPECT_EQ(outcome.error->what.english, GetParam().message);
    EXPECT_TRUE(outcome.recipes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadEncodings,
    ::testing::Values(
        BadEncodingCase{"UnknownName", Utf8(kJapaneseCsv), QStringLiteral("KLINGON-8"), 0,
                        QStringLiteral("the encoding \"KLINGON-8\" is not one this system knows "
                                       "(see iconv --list)")},
        BadEncodingCase{"BytesNotInTheGivenEncoding", "x\ny\n\x81\x20\n", QStringLiteral("CP932"),
                        3, QStringLiteral("bytes that are not CP932 text")},
        BadEncodingCase{"CutAtTheEndInTheGivenEncoding", "x\n\x82", QStringLiteral("CP932"), 2,
                        QStringLiteral("bytes that are not CP932 text")},
        BadEncodingCase{"BinaryStaysRefused",
                        QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0D", 12),
                        {},
                        3,
                        QStringLiteral("a NUL byte: a binary file, not a recipe file")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DecodeImportText, LeavesUtf8AsItIs) {
    const ImportText text = DecodeImportText(Utf8(kJapaneseCsv), {});
    // An empty converted tells the caller to go on with its own bytes, so UTF-8 input costs no
    // second copy.
    EXPECT_FALSE(text.converted);
    EXPECT_EQ(text.encoding, kUtf8Name);
}

// Bytes that only look like UTF-8 (an overlong form, an encoded surrogate, a
// value past U+10FFFF) make the file one of another encoding; the last
// characters before each of those ranges are UTF-8.
TEST(DecodeImportText, TakesOnlyWellFormedUtf8AsUtf8) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool utf8;
    };
    // For example, C0 AF carries the bits of 0x2F, a slash that fits one byte, and F4 90 80 80
    // those of 0x110000, one past the last code point. ED 9F BF and EE 80 80 are the neighbours on
    // either side of the surrogates.
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"first surrogate", "\xED\xA0\x80", false},
        {"last surrogate", "\xED\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"U+D7FF", "\xED\x9F\xBF", true},
        {"U+E000", "\xEE\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
    };
    for (const Case& c : cases) {
        // ASCII stands on both sides, so the sequence under test is the one thing that decides,
        // and it is not mistaken for one cut off by the end of the file.
        const ImportText text =
            DecodeImportText(QByteArray("Title: a") + c.bytes + QByteArray("b\n"), {});
        // For the malformed sequences it is enough that another encoding is named; which one the
        // guess settles on is left open.
        EXPECT_EQ(text.encoding == kUtf8Name, c.utf8) << c.name;
    }
}

TEST(DecodeImportText, KeepsTheLinesWhereTheyWere) {
    const ImportText text = DecodeImportText(Encoded(kWindowsMealMaster, "CP1252"), {});
    ASSERT_TRUE(text.converted);
    // The comparison is byte for byte, CRLFs included, so a line number counted in the converted
    // text is also the line in the user's file.
    EXPECT_EQ(*text.converted, Utf8(kWindowsMealMaster));
}

}  // namespace
}  // namespace brodelia

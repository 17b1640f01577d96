/*
 * Checks that UTF-8 text wrongly decoded as Windows-1252 and encoded again is turned back, and
 * that text which merely looks alike is left as it is.
 */
#include "exchange/doubleencoding.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::U;

struct DoubleEncodingCase {
    const char* name;
    const char16_t* text;
    const char16_t* read;
};

void PrintTo(const DoubleEncodingCase& c, std::ostream* out) { *out << c.name; }

class DoubleEncoding : public ::testing::TestWithParam<DoubleEncodingCase> {};

TEST_P(DoubleEncoding, IsReadBackOnlyWhereTheTextShowsIt) {
    EXPECT_EQ(WithoutDoubleEncoding(U(GetParam().text)), U(GetParam().read));
}

// é is the bytes C3 A9, which read as Windows-1252 give Ã©; 大 is E5 A4 A7 and gives å¤§. The byte
// 81 has no character there and stays as U+0081. É’ would be C9 92, a valid sequence, but without
// the typical marks the text stays. Â with U+0085 would give a control character, so that pair is
// left even in a text that is otherwise read back.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleEncoding,
    ::testing::Values(
        DoubleEncodingCase{"LatinLetters", u"cafÃ© crÃ¨me", u"café crème"},
        DoubleEncodingCase{"NoBreakSpace", u"1Â\u00a0cup", u"1\u00a0cup"},
        DoubleEncodingCase{"CurlyQuoteOfThreeBytes", u"donâ€™t", u"don’t"},
        DoubleEncodingCase{"Japanese", u"å¤§ã\u0081\u2022ã\u0081\u02dc1", u"大さじ1"},
        // Where the text shows the marks, every sequence is read back.
        DoubleEncodingCase{"OtherSequencesOfTheSameText", u"Ã© Ð¿", u"é п"},
        DoubleEncodingCase{"LatinOneByIntent", u"café Ångström", u"café Ångström"},
        DoubleEncodingCase{"CapitalBeforeAQuoteWithoutTheMarks", u"CAFÉ’s", u"CAFÉ’s"},
        DoubleEncodingCase{"ALeadWithoutItsBytes", u"Ã at the end Ã", u"Ã at the end Ã"},
        DoubleEncodingCase{"NoControlCharacterMade", u"Â\u0085 and Ã©", u"Â\u0085 and é"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

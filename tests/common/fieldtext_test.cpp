// The Qt Core helpers behind what a box takes and shows: a field's text
// without its padding, full-width numbers in half-width, and how much of an
// insertion fits a field's bytes.

#include <gtest/gtest.h>

#include "common/fieldfit.h"
#include "common/fieldpadding.h"
#include "common/halfwidthnumber.h"
#include "qstringprinter.h"

namespace brodelia::test {
namespace {

TEST(WithoutPadding, DropsOnlyTheTrailingSpaces) {
    EXPECT_EQ(WithoutPadding(u"卵焼き    "_qs), u"卵焼き"_qs);
    EXPECT_EQ(WithoutPadding(u"  a b  "_qs), u"  a b"_qs);
    EXPECT_EQ(WithoutPadding(u"    "_qs), QString());
    // A full-width space, a tab or a line break is the text's own.
    EXPECT_EQ(WithoutPadding(u"a\u3000 "_qs), u"a\u3000"_qs);
    EXPECT_EQ(WithoutPadding(u"a\t "_qs), u"a\t"_qs);
    EXPECT_EQ(WithoutPadding(u"a\r\n  "_qs), u"a\r\n"_qs);
}

TEST(HalfWidthNumbers, TurnsFullWidthDigitsSignsAndPointsOnly) {
    EXPECT_EQ(HalfWidthNumbers(u"０１２３４５６７８９"), u"0123456789"_qs);
    EXPECT_EQ(HalfWidthNumbers(u"＋１．５－"), u"+1.5-"_qs);
    // Other full-width forms and the ideographic full stop stay.
    EXPECT_EQ(HalfWidthNumbers(u"３２０ｋｃａｌ、約１。"), u"320ｋｃａｌ、約1。"_qs);
    EXPECT_EQ(HalfWidthNumbers(u""), QString());
}

struct FitCase {
    const char* name;
    QString text;
    qsizetype end;
    qsizetype added;
    qsizetype width;
    qsizetype kept;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FieldFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FieldFitTest, KeepsTheFirstCharactersOfAnInsertionThatFit) {
    FieldFit fit;
    const FitCase& c = GetParam();
    EXPECT_EQ(fit.keptOfInsertion(c.text, c.end, c.added, c.width), c.kept);
}

const FitCase kFitCases[] = {
    {"fits_whole", u"abc"_qs, 3, 2, 4, 2},
    {"ascii_past_the_width", u"abcdef"_qs, 6, 3, 4, 1},
    {"full_width_takes_two_bytes", u"ab３２０"_qs, 5, 3, 4, 1},
    {"a_full_width_that_would_be_halved_goes", u"abcあ"_qs, 4, 1, 4, 0},
    {"inserted_in_the_middle", u"aXYbc"_qs, 3, 2, 4, 1},
    {"line_break_counts_as_cr_lf", u"ab\u2029c"_qs, 4, 2, 4, 1},
    {"surrogate_pair_goes_whole", u"abc\U0001F600"_qs, 5, 2, 3, 0},
    {"escaped_byte_is_one_byte", u"ab\xDC81"_qs, 3, 1, 3, 1},
    {"nothing_inserted", u"abcdef"_qs, 3, 0, 4, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FieldFit, MeasuresBytesAsTheFileStoresThem) {
    FieldFit fit;
    EXPECT_EQ(fit.bytes(u"abc"), 3);
    EXPECT_EQ(fit.bytes(u"卵焼き"), 6);
    EXPECT_EQ(fit.bytes(u"ｶﾅ"), 2);
    EXPECT_EQ(fit.bytes(u"a\u2029b\u2028c"), 7);
    EXPECT_EQ(fit.bytes(u""), 0);
}

}  // namespace
}  // namespace brodelia::test

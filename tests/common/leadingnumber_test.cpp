/*
 * Checks how a number is read from the start of a text, with one parameterised test run over a
 * table of texts and expected values. Reading stops at the first character that cannot continue
 * the number, and a text with no number at its start gives 0. Each text also supplies its case's
 * name and its printed form through test::TextCaseName.
 */
#include "common/leadingnumber.h"

#include <gtest/gtest.h>

#include <QString>

#include "casename.h"

namespace brodelia {
namespace {

struct LeadingNumberCase {
    const char16_t* text;
    double value;
};

void PrintTo(const LeadingNumberCase& c, std::ostream* out) { *out << test::TextCaseName(c.text); }

class LeadingNumberTest : public ::testing::TestWithParam<LeadingNumberCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringView(c.text)), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

// The exponent and the grouping space end the number, so "1e3" and "1 000" both give 1. ASCII
// spaces and line breaks before it are skipped, but an ideographic space is not, so that case
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberTest,
    ::testing::Values(
        LeadingNumberCase{u"", 0.0}, LeadingNumberCase{u"    ", 0.0},
        LeadingNumberCase{u"abc", 0.0}, LeadingNumberCase{u"320kcal", 320.0},
        LeadingNumberCase{u"320 ", 320.0}, LeadingNumberCase{u"  42", 42.0},
        LeadingNumberCase{u"-80", -80.0}, LeadingNumberCase{u"+7", 7.0},
        LeadingNumberCase{u"2.5.1", 2.5}, LeadingNumberCase{u".5", 0.5},
        LeadingNumberCase{u"12.", 12.0}, LeadingNumberCase{u"-", 0.0}, LeadingNumberCase{u".", 0.0},
        LeadingNumberCase{u"1e3", 1.0}, LeadingNumberCase{u"1 000", 1.0},
        LeadingNumberCase{u"\uFF13\uFF12\uFF10", 320.0},
        LeadingNumberCase{u"\uFF0D\uFF18\uFF10", -80.0}, LeadingNumberCase{u"\uFF0B\uFF17", 7.0},
        LeadingNumberCase{u"\uFF12\uFF0E\uFF15\uFF0E\uFF11", 2.5},
        LeadingNumberCase{u"\uFF13\uFF12kcal", 32.0}, LeadingNumberCase{u"3\uFF12\uFF10", 320.0},
        LeadingNumberCase{u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19\uFF10",
                          1234567890.0},
        LeadingNumberCase{u"\uFF0D\uFF0E\uFF15", -0.5}, LeadingNumberCase{u"\uFF0D", 0.0},
        LeadingNumberCase{u"\uFF0E", 0.0}, LeadingNumberCase{u"\uFF0C5", 0.0},
        LeadingNumberCase{u"\u3000\uFF13\uFF12", 0.0}, LeadingNumberCase{u"\r\n280\r\n", 280.0},
        LeadingNumberCase{u"- 5", 0.0}),
    [](const ::testing::TestParamInfo<LeadingNumberCase>& caseInfo) {
        // GoogleTest needs these names to be non-empty and unique, so two rows must not share a
        // text.
        return test::TextCaseName(caseInfo.param.text);
    });

}  // namespace
}  // namespace brodelia

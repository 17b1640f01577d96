#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "common/safefilewriter.h"

namespace brodelia {
namespace {

struct PrefixCase {
    const char* what;
    QByteArray fileName;
    QByteArray prefix;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.what; }

class NewFileNamePrefixTest : public ::testing::TestWithParam<PrefixCase> {};

// The new file is ".NAME.new-" and up to 7 random characters: the whole name
// while that fits in 255 bytes, else the longest start of whole characters
// that does.
TEST_P(NewFileNamePrefixTest, KeepsTheNameWhereItFitsAndCutsItWhereNot) {
    const QByteArray prefix = NewFileNamePrefix(GetParam().fileName);
    EXPECT_EQ(prefix, GetParam().prefix);
    EXPECT_LE(prefix.size() + 7, 255);
    EXPECT_TRUE(QString::fromUtf8(prefix).toUtf8() == prefix) << "a character cut in half";
}

const QByteArray kKanji = QString::fromUtf16(u"食").toUtf8();  // three bytes

INSTANTIATE_TEST_SUITE_P(
    Names, NewFileNamePrefixTest,
    ::testing::Values(
        PrefixCase{"Database", "brodelia.dat", ".brodelia.dat.new-"},
        PrefixCase{"LongestKeptWhole", QByteArray(242, 'a'), "." + QByteArray(242, 'a') + ".new-"},
        PrefixCase{"OneByteTooLong", QByteArray(243, 'a'), "." + QByteArray(242, 'a') + ".new-"},
        PrefixCase{"LongestName", QByteArray(255, 'a'), "." + QByteArray(242, 'a') + ".new-"},
        // 81 characters are 243 bytes: the 81st does not fit whole.
        PrefixCase{"ThreeByteCharacters", kKanji.repeated(85),
                   "." + kKanji.repeated(80) + ".new-"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

}  // namespace
}  // namespace brodelia

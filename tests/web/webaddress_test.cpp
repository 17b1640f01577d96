/*
 * Checks how a web address is told from a file name: by a scheme at the very start, followed by
 * "://". The table pairs inputs with the expected answer, and nothing is fetched or opened.
 */
#include "web/webaddress.h"

#include <gtest/gtest.h>

#include <QString>

namespace brodelia {
namespace {

struct InputCase {
    const char* name;
    const char* input;
    bool address;
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class WebAddresses : public ::testing::TestWithParam<InputCase> {};

TEST_P(WebAddresses, AreToldFromFileNames) {
    EXPECT_EQ(IsWebAddress(QString::fromUtf8(GetParam().input)), GetParam().address);
}

// The scheme need not be one that can be fetched: ftp and file count as addresses too. A scheme
// begins with an ASCII letter, in either case, and may go on with a plus or a dot; a leading
// digit, full-width letters or a single slash make the input a file name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WebAddresses,
    ::testing::Values(InputCase{"Https", "https://example.org/recipe", true},
                      InputCase{"UpperCaseScheme", "HTTP://example.org/", true},
                      InputCase{"SchemeWithPlusAndDot", "svn+ssh.x://host/", true},
                      InputCase{"OtherScheme", "ftp://example.org/a.mmf", true},
                      InputCase{"FileScheme", "file:///etc/passwd", true},
                      InputCase{"PlainFile", "recipes.json", false},
                      InputCase{"FileWithAColon", "dinner:lunch.json", false},
                      InputCase{"OneSlashOnly", "http:/example.org", false},
                      InputCase{"PathBeforeTheScheme", "./http://example.org", false},
                      InputCase{"SchemeStartingWithADigit", "1http://example.org", false},
                      InputCase{"NoScheme", "://example.org", false},
                      InputCase{"FullWidthScheme", "ｈｔｔｐ://example.org", false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

#include "exchange/importformat.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::Utf8;

struct SniffCase {
    const char* name;
    QByteArray bytes;
    std::optional<ExchangeFormat> format;
    int errorLine;  // 0: no error
};

// GoogleTest finds this overload through the namespace of SniffCase, so the two have to stay
// together. Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const SniffCase& c, std::ostream* out) { *out << c.name; }

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, TellsTheFormatFromTheContent) {
    const SniffedFormat sniffed = SniffFormat(GetParam().bytes);
    EXPECT_EQ(sniffed.format, GetParam().format);
    EXPECT_EQ(sniffed.error ? sniffed.error->line : 0, GetParam().errorLine);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Sniffing,
    ::testing::Values(
        SniffCase{"JsonObject", "{\"@type\":\"Recipe\"}", ExchangeFormat::Json, 0},
        SniffCase{"JsonArrayAfterAMarkAndSpace", "\xEF\xBB\xBF \n\t[]", ExchangeFormat::Json, 0},
        SniffCase{"MealMasterAfterMailHeaders",
                  "From: someone\n\n---------- Recipe via Meal-Master (tm) v8.02\n",
                  ExchangeFormat::MealMaster, 0},
        SniffCase{"Csv", "\xEF\xBB\xBF" + Utf8(u"料理名,ジャンル\r\n"), ExchangeFormat::Csv, 0},
        SniffCase{"WebPage", "\n<!DOCTYPE html>\n<html lang=\"ja\">", ExchangeFormat::Html, 0},
        SniffCase{"WebPageSavedFromAnAddress",
                  "<!-- saved from url=(0022)http://example.com/ -->\r\n<HTML><HEAD>",
                  ExchangeFormat::Html, 0},
        SniffCase{"XhtmlPage",
                  "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<!DOCTYPE html PUBLIC "
                  "\"-//W3C//DTD XHTML 1.0 Strict//EN\">",
                  ExchangeFormat::Html, 0},
        SniffCase{"ShiftJisPage",
                  "<meta charset=\"Shift_JIS\">\n<title>\x93\xF7\x82\xB6\x82\xE1\x82\xAA",
                  ExchangeFormat::Html, 0},
        SniffCase{"ScriptAlone", "<script type=\"application/ld+json\">{}</script>",
                  ExchangeFormat::Html, 0},
        SniffCase{"TagThatIsNotAPageStart", "<header>\n", std::nullopt, 1},
        SniffCase{"BinaryPageWithANul", QByteArray("<html>\n\0", 8), std::nullopt, 2},
        SniffCase{"BinaryWithANul", QByteArray("line one\nline two\nab\0cd", 23), std::nullopt, 3},
        SniffCase{"ShiftJisTextOfNoFormat", "ok\n\x82\xA0 (Shift-JIS)\n", std::nullopt, 1},
        SniffCase{"ShiftJisCsv", "\x97\xBF\x97\x9D\x96\xBC,x\r\n", ExchangeFormat::Csv, 0},
        SniffCase{"CsvQuotedHeader", Utf8(u"\"材料\",\"料理名\"\r\n"), ExchangeFormat::Csv, 0},
        SniffCase{"CsvNameColumnLast", Utf8(u" ジャンル , 料理名\n"), ExchangeFormat::Csv, 0},
        SniffCase{"CsvOfOtherColumns", "Name,Price\nA,1\n", std::nullopt, 1},
        SniffCase{"CutUtf8Sequence", "ok\xE3\x81", std::nullopt, 1},
        SniffCase{"EncodedSurrogate", "\xED\xA0\x80", std::nullopt, 1},
        SniffCase{"OtherText", "Name;Price\nA;1\n", std::nullopt, 1},
        SniffCase{"Empty", "", std::nullopt, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia

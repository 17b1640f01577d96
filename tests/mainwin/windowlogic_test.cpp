// The main window's logic that needs no widget: the counter text, the help
// file's path, the "##0.0" units text, the clock text and the toolbar keys.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTime>

#include "mainwin/clocktext.h"
#include "mainwin/commandtable.h"
#include "mainwin/helpfilepath.h"
#include "mainwinfixture.h"
#include "recipebook/exchangeunits.h"
#include "screen/countertext.h"

namespace brodelia {
namespace {

// Both numbers are padded to four digits, so 7 of 125 gives [0007/0125], and an empty count still
// shows its zeros.
TEST(CounterText, FourDigitsEachWithLeadingZeros) {
    struct Case {
        qint16 current;
        qint16 count;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "[0000/0000]"},       {7, 125, "[0007/0125]"}, {0, 125, "[0000/0125]"},
        {1000, 1000, "[1000/1000]"}, {1, 3, "[0001/0003]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CounterText(c.current, c.count), QString::fromLatin1(c.text));
    }
}

// A folder that already ends in a slash, the root among them, gets no second one.
TEST(HelpFilePath, OneSeparatorBeforeTheFileName) {
    EXPECT_EQ(HelpFilePathIn(QStringLiteral("/")), QStringLiteral("/brodelia.hlp"));
    EXPECT_EQ(HelpFilePathIn(QStringLiteral("/opt/brodelia")),
              QStringLiteral("/opt/brodelia/brodelia.hlp"));
    EXPECT_EQ(HelpFilePathIn(QStringLiteral("/opt/brodelia/")),
              QStringLiteral("/opt/brodelia/brodelia.hlp"));
}

// The calories are divided by 80 and rounded to one decimal, halves away from zero: 500 / 80 =
// 6.25 gives 6.3, and -500 gives -6.3.
TEST(ExchangeUnitsText, OneUnitPerEightyKilocalories) {
    struct Case {
        const char16_t* calories;
        const char16_t* units;
    };
    // A number at the start is enough, so "320kcal" counts as 320. Text with no such number gives
    // an empty text, and so does zero, but a small value that rounds to zero does not: 1 / 80 =
    // 0.0125 gives "0.0". The full-width spaces around the 3 are not skipped as blanks, so that
    // text gives nothing.
    const Case cases[] = {
        {u"320", u"4.0"},     {u"500", u"6.3"},   {u"1000", u"12.5"},
        {u"40", u"0.5"},      {u"1", u"0.0"},     {u"12", u"0.2"},
        {u"8000", u"100.0"},  {u"-80", u"-1.0"},  {u"", u""},
        {u"0", u""},          {u"abc", u""},      {u"320 ", u"4.0"},
        {u"320kcal", u"4.0"}, {u"   ", u""},      {u"0.0", u""},
        {u"796", u"10.0"},    {u"-500", u"-6.3"}, {u"\u30003\u3000", u""},
    };
    const QLocale c = QLocale::c();
    for (const Case& k : cases) {
        EXPECT_EQ(ExchangeUnitsText(k.calories, c), QString::fromUtf16(k.units))
            << "calories \"" << QString::fromUtf16(k.calories).toStdString() << '"';
    }
}

// Only the decimal sign follows the locale. 100000 / 80 = 1250 has no group separator, which
// German would write as a dot.
TEST(ExchangeUnitsText, UsesTheLocalesDecimalSeparator) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(ExchangeUnitsText(u"500", german), QStringLiteral("6,3"));
    EXPECT_EQ(ExchangeUnitsText(u"100000", german), QStringLiteral("1250,0"));
}

// The double nearest to 0.15 lies slightly below it, so rounding the stored value would give 0.1.
// Rounding the digits "0.15" gives 0.2.
TEST(FormatOneDecimal, RoundsTheShortestDecimalFormHalfAwayFromZero) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(FormatOneDecimal(0.15, c), QStringLiteral("0.2"));
    EXPECT_EQ(FormatOneDecimal(-0.15, c), QStringLiteral("-0.2"));
    EXPECT_EQ(FormatOneDecimal(0.149, c), QStringLiteral("0.1"));
    // The carry runs into the whole part and can add a digit to it.
    EXPECT_EQ(FormatOneDecimal(9.96, c), QStringLiteral("10.0"));
    EXPECT_EQ(FormatOneDecimal(99.95, c), QStringLiteral("100.0"));
    // The shortest form of this value is written with an exponent, which must not reach the
    // result.
    EXPECT_EQ(FormatOneDecimal(1e-7, c), QStringLiteral("0.0"));
    EXPECT_EQ(FormatOneDecimal(123456789.04, c), QStringLiteral("123456789.0"));
}

// The hour is padded in the C locale but not in the Japanese one, where 9 stays a single digit;
// minutes and seconds are padded in both.
TEST(ClockText, HoursMinutesAndSecondsWithoutTimeZone) {
    const QTime time(9, 5, 7);
    EXPECT_EQ(ClockText(time, QLocale::c()), QStringLiteral("09:05:07"));
    EXPECT_EQ(ClockText(time, QLocale(QLocale::Japanese, QLocale::Japan)),
              QStringLiteral("9時05分07秒"));
}

// Another case, a trailing space or an empty key gives no command. "del" and "kill" are easily
// confused: the first deletes a recipe, the second a recipe text.
TEST(ToolbarCommand, KeysAreComparedExactlyInTableOrder) {
    struct Case {
        const char16_t* key;
        std::optional<Command> command;
    };
    const Case cases[] = {
        {u"clear", Command::ClearScreen},
        {u"regist", Command::RegisterRecipe},
        {u"renew", Command::UpdateRecipe},
        {u"del", Command::DeleteRecipe},
        {u"search", Command::RunSearch},
        {u"fileout", Command::ExportRecipe},
        {u"fileopen", Command::OpenRecipeText},
        {u"kill", Command::DeleteRecipeText},
        {u"calc", Command::ShowCalculator},
        {u"help", Command::OpenHelp},
        {u"about", Command::ShowAbout},
        {u"end", Command::RequestExit},
        {u"Clear", std::nullopt},
        {u"END", std::nullopt},
        {u"clear ", std::nullopt},
        {u"", std::nullopt},
        {u"i1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolbarCommand(c.key), c.command) << QString::fromUtf16(c.key).toStdString();
    }
}

}  // namespace
}  // namespace brodelia

/*
 * Checks that display texts and doubles convert into each other as the calculator needs, on a
 * point locale and on a comma locale. Tests that compare locales set the default one through a
 * LocaleGuard, since the functions take no locale of their own. Expected values are compared
 * exactly, without a tolerance.
 */
#include "calc/calcnumbers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "localeguard.h"
#include "qstringprinter.h"

namespace brodelia {
namespace {

using test::LocaleGuard;

struct ValueCase {
    const char* text;
    double value;
};

TEST(CalcNumbersTest, NumericValueOfDisplayTextsOnPointLocale) {
    LocaleGuard locale(QLocale::c());
    // A text that is not a number as a whole counts as 0: "1,234" gives neither 1 nor 1234. The
    // "-0." row accepts either sign of zero, as the two compare equal.
    for (const ValueCase& c : std::initializer_list<ValueCase>{
             {"12.", 12},
             {"005.", 5},
             {"0.5", 0.5},
             {"-0.", 0},
             {"-5.", -5},
             {"-", 0},
             {"", 0},
             {"1e+20", 1e20},
             {"2.5e-07", 2.5e-7},
             {"1,234", 0},
         }) {
        EXPECT_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(CalcNumbersTest, NumericValueOfDisplayTextsOnCommaLocale) {
    LocaleGuard locale{QLocale(QLocale::German)};
    for (const ValueCase& c : std::initializer_list<ValueCase>{
             {"12,", 12},
             {"0,5", 0.5},
             {"-0,", 0},
             {"1E+20", 1e20},
             {"1,234", 1.234},
             {"1.234", 0},  // a digit group, never 1234
             {"-", 0},
         }) {
        EXPECT_EQ(NumericValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(CalcNumbersTest, NumberBeyondRangeIsInfiniteSoArithmeticCanRefuseIt) {
    // 400 nines are about 1e400, beyond the largest double, which is about 1.8e308.
    EXPECT_EQ(NumericValue(QString(400, u'9') + u'.'), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumericValue(u'-' + QString(400, u'9') + u'.'),
              -std::numeric_limits<double>::infinity());
}

struct TextCase {
    double value;
    const char* point;
    const char* comma;
};

TEST(CalcNumbersTest, NumberTextOnBothLocales) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double and shows as 0.3 at 15 significant digits.
    // Whole numbers get no group separators.
    for (const TextCase& c : std::initializer_list<TextCase>{
             {15, "15", "15"},
             {-10, "-10", "-10"},
             {0.1, "0.1", "0,1"},
             {-0.0, "0", "0"},
             {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
             {0.1 + 0.2, "0.3", "0,3"},
             {1234567, "1234567", "1234567"},
             {123456789012345, "123456789012345", "123456789012345"},
             {1e20, "1e+20", "1E+20"},
             {-2.5e-7, "-2.5e-07", "-2,5E-07"},
         }) {
        {
            // The block ends this guard's life before the comma guard is made.
            LocaleGuard locale(QLocale::c());
            EXPECT_EQ(NumberText(c.value), QLatin1String(c.point));
        }
        LocaleGuard locale{QLocale(QLocale::German)};
        EXPECT_EQ(NumberText(c.value), QLatin1String(c.comma));
    }
}

TEST(CalcNumbersTest, NumberTextReadsBackToTheSameValue) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
        LocaleGuard guard(locale);
        // These values fit in 15 significant digits. 1.0 / 3.0 would come back as
        // 0.333333333333333, a different double.
        for (double value : {15.0, -0.25, 1e20, 2.5e-7, 123456.789, -1.5e300}) {
            EXPECT_EQ(NumericValue(NumberText(value)), value) << NumberText(value).toStdString();
        }
    }
}

TEST(CalcNumbersTest, LocaleTextsFollowTheDefaultLocale) {
    {
        LocaleGuard locale(QLocale::c());
        EXPECT_EQ(DecimalSeparator(), u"."_qs);
        // Unlike a calculated zero, which NumberText gives as "0", this text carries the
        // separator.
        EXPECT_EQ(ZeroText(), u"0."_qs);
        EXPECT_EQ(NegativeZeroText(), u"-0."_qs);
    }
    LocaleGuard locale{QLocale(QLocale::German)};
    EXPECT_EQ(DecimalSeparator(), u","_qs);
    EXPECT_EQ(ZeroText(), u"0,"_qs);
    EXPECT_EQ(NegativeZeroText(), u"-0,"_qs);
}

}  // namespace
}  // namespace brodelia

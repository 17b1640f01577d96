#include "calc/calcengine.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "calc/calcnumbers.h"
#include "calckeys.h"
#include "localeguard.h"
#include "qstringprinter.h"
#include "scriptedmessagebox.h"

namespace brodelia {
namespace {

using test::LocaleGuard;
using test::Press;
using test::ScriptedMessageBox;
using test::ShownAfter;

const QString kDivisionByZero = QStringLiteral("ｾﾞﾛでは除算できません。");
const QString kOutOfRange = QStringLiteral("計算できる数の範囲を超えました。");

// The tables are written for a "." locale; on another locale the separator and
// the exponent character of the expected texts are the locale's.
QString Localised(QString text) {
    return text.replace(u'.', DecimalSeparator()).replace(u'e', QLocale().exponential());
}

// What one key leaves behind, as the display shows it: the display itself, then,
// each on a copy of the engine, what a digit 2 typed next shows, what "=" after
// that digit shows, and what CE and "=" show. The digit tells the entry apart:
// it extends a number being typed (after the point once a point is entered),
// follows a lone minus sign, or starts a new number (after an operator, a clear
// or the start alike). The "=" after it tells the first operand and the pending
// operation: with no operand held it leaves the digit as it is, otherwise it
// shows the operation carried out on the first operand and the digit ("="
// pending gives the digit itself). CE and "=" tell whether the percent key has
// taken the display as the second operand: then "=" calculates with the 0 that
// CE left; with at most one operand held the "0." stays.
struct Step {
    std::string key;
    QString display;
    QString thenDigit;
    QString thenDigitEquals;
    QString thenClearEntryEquals = QStringLiteral("0.");
    QString box = {};  // the prompt of the box this key shows, if it shows one
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& c, std::ostream* out) { *out << c.name; }

const QString kNines200 = QString(200, u'9') + u'.';
const QString kNines400 = QString(400, u'9') + u'.';
const QString kNines200Then2 = QString(200, u'9') + u'2' + u'.';
const QString kNines400Then2 = QString(400, u'9') + u'2' + u'.';

const std::vector<Sequence>& Sequences() {
    static const std::vector<Sequence> sequences = {
        {"Add",
         {{"1", "1.", "12.", "12."},
          {"2", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"=", "15", "2.", "2"}}},
        {"PercentReplacesPendingOperator",
         {{"50", "50.", "502.", "502."},
          {"+", "50.", "2.", "52"},
          {"10", "10.", "102.", "152"},
          {"%", "0.1", "2.", "100", "0"},
          {"=", "5", "2.", "2"}}},
        {"PercentOfSumOperand",
         {{"200", "200.", "2002.", "2002."},
          {"+", "200.", "2.", "202"},
          {"5", "5.", "52.", "252"},
          {"%", "0.05", "2.", "400", "0"},
          {"=", "10", "2.", "2"}}},
        {"MinusFirstMakesNegativeNumber",
         {{"-", "-0.", "-2.", "-2."},
          {"5", "-5.", "-52.", "-52."},
          {"X", "-5.", "2.", "-10"},
          {"2", "2.", "22.", "-110"},
          {"=", "-10", "2.", "2"}}},
        {"NegativeSecondOperand",
         {{"8", "8.", "82.", "82."},
          {"-", "8.", "2.", "6"},
          {"-", "-", "-2.", "10"},
          {"3", "-3.", "-32.", "40"},
          {"=", "11", "2.", "2"}}},
        {"DivisionByZeroKeepsFirstOperand",
         {{"12", "12.", "122.", "122."},
          {"/", "12.", "2.", "6"},
          {"0", "0.", "02.", "6"},
          {"=", "12.", "2.", "2", "0.", kDivisionByZero},
          {"+", "12.", "2.", "14"},
          {"1", "1.", "12.", "24"},
          {"=", "13", "2.", "2"}}},
        {"LeadingZerosStay",
         {{"005", "005.", "0052.", "0052."},
          {"X", "005.", "2.", "10"},
          {"2", "2.", "22.", "110"},
          {"=", "10", "2.", "2"}}},
        {"PointFirstAndSecondPoint",
         {{".", "0.", "0.2", "0.2"},
          {"5", "0.5", "0.52", "0.52"},
          {".", "0.5", "0.52", "0.52"},
          {"+", "0.5", "2.", "2.5"},
          {"2", "2.", "22.", "22.5"},
          {"=", "2.5", "2.", "2"}}},
        {"PointAfterWholeDigits",
         {{"1", "1.", "12.", "12."},
          {".", "1.", "1.2", "1.2"},
          {"25", "1.25", "1.252", "1.252"},
          {"X", "1.25", "2.", "2.5"},
          {"4", "4.", "42.", "52.5"},
          {"=", "5", "2.", "2"}}},
        {"SecondMinusAndOtherOperatorIgnoredAtStart",
         {{"-", "-0.", "-2.", "-2."},
          {"-", "-0.", "-2.", "-2."},
          {"+", "-0.", "-2.", "-2."},
          {"7", "-7.", "-72.", "-72."},
          {"=", "-7.", "2.", "2"}}},
        {"MinusThenPoint",
         {{"-", "-0.", "-2.", "-2."},
          {".", "-0.", "-0.2", "-0.2"},
          {"5", "-0.5", "-0.52", "-0.52"},
          {"X", "-0.5", "2.", "-1"},
          {"2", "2.", "22.", "-11"},
          {"=", "-1", "2.", "2"}}},
        {"OperatorBeforeAnyNumber",
         {{"+", "0.", "2.", "2."}, {"5", "5.", "52.", "52."}, {"=", "5.", "2.", "2"}}},
        {"OperatorAfterEqualsChainsOnResult",
         {{"12", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"=", "15", "2.", "2"},
          {"+", "15", "2.", "17"},
          {"4", "4.", "42.", "57"},
          {"=", "19", "2.", "2"}}},
        {"DigitAfterEqualsStartsNewCalculation",
         {{"12", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"=", "15", "2.", "2"},
          {"7", "7.", "72.", "72"},
          {"+", "7", "2.", "9"},
          {"1", "1.", "12.", "19"},
          {"=", "8", "2.", "2"}}},
        {"MinusAfterEqualsSubtractsFromResult",
         {{"12", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"=", "15", "2.", "2"},
          {"-", "15", "2.", "13"},
          {"4", "4.", "42.", "-27"},
          {"=", "11", "2.", "2"}}},
        {"ClearEntryMidCalculation",
         {{"12", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"4", "4.", "42.", "54"},
          {"CE", "0.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"=", "15", "2.", "2"}}},
        {"ClearAllResetsEverything",
         {{"12", "12.", "122.", "122."},
          {"+", "12.", "2.", "14"},
          {"3", "3.", "32.", "44"},
          {"C", "0.", "2.", "2."},
          {"4", "4.", "42.", "42."},
          {"=", "4.", "2.", "2"}}},
        {"FifteenSignificantDigits",
         {{"1", "1.", "12.", "12."},
          {"/", "1.", "2.", "0.5"},
          {"3", "3.", "32.", "0.03125"},
          {"=", "0.333333333333333", "2.", "2"},
          {".", "0.", "0.2", "0.2"},
          {"1", "0.1", "0.12", "0.12"},
          {"+", "0.1", "2.", "2.1"},
          {".", "0.", "0.2", "0.3"},
          {"2", "0.2", "0.22", "0.32"},
          {"=", "0.3", "2.", "2"}}},
        // A lone minus sign is not a number: its value is 0.
        {"LoneMinusCopiedIntoFirstOperandCountsAsZero",
         {{"8", "8.", "82.", "82."},
          {"-", "8.", "2.", "6"},
          {"-", "-", "-2.", "10"},
          {"X", "-", "-2.", "2"},
          {"5", "-5.", "-52.", "52"},
          {"=", "5", "2.", "2"}}},
        {"PercentOfLoneMinusIsZero",
         {{"8", "8.", "82.", "82."},
          {"-", "8.", "2.", "6"},
          {"-", "-", "-2.", "10"},
          {"%", "0", "2.", "16", "0"},
          {"=", "0", "2.", "2"}}},
        // The operand count stops at 2, so the calculator keeps calculating.
        {"SecondPercentKeepsTwoOperands",
         {{"50", "50.", "502.", "502."},
          {"+", "50.", "2.", "52"},
          {"10", "10.", "102.", "152"},
          {"%", "0.1", "2.", "100", "0"},
          {"%", "0.001", "2.", "100", "0"},
          {"=", "0.05", "2.", "2"}}},
        {"NumberAfterPercentIsTakenAsSecondOperand",
         {{"50", "50.", "502.", "502."},
          {"+", "50.", "2.", "52"},
          {"10", "10.", "102.", "152"},
          {"%", "0.1", "2.", "100", "0"},
          {"3", "3.", "32.", "1600", "0"},
          {"=", "150", "2.", "2"}}},
        // A result beyond the range of a double is refused like a division by zero.
        {"OverflowKeepsFirstOperand",
         {{kNines200.chopped(1).toStdString(), kNines200, kNines200Then2, kNines200Then2},
          {"X", kNines200, "2.", "2e+200"},
          {kNines200.chopped(1).toStdString(), kNines200, kNines200Then2, kNines200},
          {"=", kNines200, "2.", "2", "0.", kOutOfRange},
          {"/", kNines200, "2.", "5e+199"},
          {"4", "4.", "42.", "2.38095238095238e+198"},
          {"=", "2.5e+199", "2.", "2"},
          {"%", "2.5e+197", "2.", "5e+199", "0"}}},
        {"PercentOutOfRangeChangesNothing",
         {{kNines400.chopped(1).toStdString(), kNines400, kNines400Then2, kNines400Then2},
          {"%", kNines400, kNines400Then2, kNines400Then2, "0.", kOutOfRange}}},
    };
    return sequences;
}

class CalcEngineSequenceTest : public ::testing::TestWithParam<std::tuple<Sequence, QLocale>> {};

TEST_P(CalcEngineSequenceTest, ReplaysKeyByKey) {
    const auto& [sequence, locale] = GetParam();
    LocaleGuard localeGuard(locale);
    ScriptedMessageBox box;
    CalcEngine engine;
    // A new number starts, and nothing is pending.
    ASSERT_EQ(engine.displayText(), Localised("0."));
    ASSERT_EQ(ShownAfter(engine, {"2"}), Localised("2."));
    ASSERT_EQ(ShownAfter(engine, {"2", "="}), Localised("2."));
    ASSERT_EQ(ShownAfter(engine, {"CE", "="}), Localised("0."));

    for (size_t row = 0; row < sequence.steps.size(); ++row) {
        const Step& step = sequence.steps[row];
        SCOPED_TRACE(testing::Message() << "row " << row << ", key " << step.key.substr(0, 8));
        const size_t boxesBefore = box.shown().size();
        Press(engine, step.key, box);
        EXPECT_EQ(engine.displayText(), Localised(step.display));
        EXPECT_EQ(ShownAfter(engine, {"2"}), Localised(step.thenDigit));
        EXPECT_EQ(ShownAfter(engine, {"2", "="}), Localised(step.thenDigitEquals));
        EXPECT_EQ(ShownAfter(engine, {"CE", "="}), Localised(step.thenClearEntryEquals));
        if (step.box.isEmpty()) {
            EXPECT_EQ(box.shown().size(), boxesBefore);
        } else {
            ASSERT_EQ(box.shown().size(), boxesBefore + 1);
            EXPECT_EQ(box.shown().back().prompt, step.box);
            EXPECT_EQ(box.shown().back().title, "電卓");
            EXPECT_EQ(box.shown().back().buttons, MessageButtons::Ok);
            EXPECT_EQ(box.shown().back().icon, MessageIcon::Exclamation);
        }
    }
}

std::string SequenceName(const ::testing::TestParamInfo<CalcEngineSequenceTest::ParamType>& info) {
    const QLocale& locale = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) +
           (locale.language() == QLocale::German ? "_Comma" : "_Point");
}

INSTANTIATE_TEST_SUITE_P(Sequences, CalcEngineSequenceTest,
                         ::testing::Combine(::testing::ValuesIn(Sequences()),
                                            ::testing::Values(QLocale::c(),
                                                              QLocale(QLocale::German))),
                         SequenceName);

// Every way of typing a zero divisor is a division by zero, and the 12 stays the
// first operand: "+ 1 =" afterwards gives 13.
TEST(CalcEngineTest, EveryFormOfZeroDivisorIsReported) {
    for (const std::vector<std::string>& divisor : std::vector<std::vector<std::string>>{
             {"0"}, {"0", ".", "000"}, {"-", "0"}, {"-", "."}, {"-", "0", ".", "0"}}) {
        ScriptedMessageBox box;
        CalcEngine engine;
        Press(engine, "12", box);
        Press(engine, "/", box);
        for (const std::string& key : divisor) Press(engine, key, box);
        Press(engine, "=", box);
        SCOPED_TRACE(testing::PrintToString(divisor));
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.shown()[0].prompt, kDivisionByZero);
        EXPECT_EQ(engine.displayText(), "12.");
        EXPECT_EQ(ShownAfter(engine, {"+", "1", "="}), "13");
    }
}

// Opening the window again resets the entry but not the operands; only C does.
// Right after either, a digit starts a new whole number and "=" after it has
// nothing to calculate. The first operand shows through "%": the percent key
// takes the display as an operand of its own, so "% 2 =" multiplies the first
// operand by 2.
TEST(CalcEngineTest, InitialiseKeepsOperandsAndClearAllZeroesThem) {
    ScriptedMessageBox box;
    CalcEngine engine;
    for (const char* key : {"12", "+", "3", "=", "4", "CE"}) Press(engine, key, box);

    engine.initialiseCalculator();
    EXPECT_EQ(engine.displayText(), "0.");
    EXPECT_EQ(ShownAfter(engine, {"2"}), "2.");
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), "2.");
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), "30");  // 15 x 2

    engine.clearAll();
    EXPECT_EQ(engine.displayText(), "0.");
    EXPECT_EQ(ShownAfter(engine, {"2"}), "2.");
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), "2.");
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), "0");  // 0 x 2
}

// The second operand is the display as it stood when the operator key was
// pressed: 8 - (-3) with the "-3." typed after a second minus.
TEST(CalcEngineTest, SecondOperandIsTheDisplayAtTheOperatorKey) {
    ScriptedMessageBox box;
    CalcEngine engine;
    for (const char* key : {"8", "-", "-", "3"}) Press(engine, key, box);
    ASSERT_EQ(engine.displayText(), "-3.");
    Press(engine, "=", box);
    EXPECT_EQ(engine.displayText(), "11");
}

}  // namespace
}  // namespace brodelia

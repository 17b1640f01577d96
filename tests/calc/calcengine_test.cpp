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
         {{"1", u"1."_qs, u"12."_qs, u"12."_qs},
          {"2", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"=", u"15"_qs, u"2."_qs, u"2"_qs}}},
        {"PercentReplacesPendingOperator",
         {{"50", u"50."_qs, u"502."_qs, u"502."_qs},
          {"+", u"50."_qs, u"2."_qs, u"52"_qs},
          {"10", u"10."_qs, u"102."_qs, u"152"_qs},
          {"%", u"0.1"_qs, u"2."_qs, u"100"_qs, u"0"_qs},
          {"=", u"5"_qs, u"2."_qs, u"2"_qs}}},
        {"PercentOfSumOperand",
         {{"200", u"200."_qs, u"2002."_qs, u"2002."_qs},
          {"+", u"200."_qs, u"2."_qs, u"202"_qs},
          {"5", u"5."_qs, u"52."_qs, u"252"_qs},
          {"%", u"0.05"_qs, u"2."_qs, u"400"_qs, u"0"_qs},
          {"=", u"10"_qs, u"2."_qs, u"2"_qs}}},
        {"MinusFirstMakesNegativeNumber",
         {{"-", u"-0."_qs, u"-2."_qs, u"-2."_qs},
          {"5", u"-5."_qs, u"-52."_qs, u"-52."_qs},
          {"X", u"-5."_qs, u"2."_qs, u"-10"_qs},
          {"2", u"2."_qs, u"22."_qs, u"-110"_qs},
          {"=", u"-10"_qs, u"2."_qs, u"2"_qs}}},
        {"NegativeSecondOperand",
         {{"8", u"8."_qs, u"82."_qs, u"82."_qs},
          {"-", u"8."_qs, u"2."_qs, u"6"_qs},
          {"-", u"-"_qs, u"-2."_qs, u"10"_qs},
          {"3", u"-3."_qs, u"-32."_qs, u"40"_qs},
          {"=", u"11"_qs, u"2."_qs, u"2"_qs}}},
        {"DivisionByZeroKeepsFirstOperand",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"/", u"12."_qs, u"2."_qs, u"6"_qs},
          {"0", u"0."_qs, u"02."_qs, u"6"_qs},
          {"=", u"12."_qs, u"2."_qs, u"2"_qs, u"0."_qs, kDivisionByZero},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"1", u"1."_qs, u"12."_qs, u"24"_qs},
          {"=", u"13"_qs, u"2."_qs, u"2"_qs}}},
        {"LeadingZerosStay",
         {{"005", u"005."_qs, u"0052."_qs, u"0052."_qs},
          {"X", u"005."_qs, u"2."_qs, u"10"_qs},
          {"2", u"2."_qs, u"22."_qs, u"110"_qs},
          {"=", u"10"_qs, u"2."_qs, u"2"_qs}}},
        {"PointFirstAndSecondPoint",
         {{".", u"0."_qs, u"0.2"_qs, u"0.2"_qs},
          {"5", u"0.5"_qs, u"0.52"_qs, u"0.52"_qs},
          {".", u"0.5"_qs, u"0.52"_qs, u"0.52"_qs},
          {"+", u"0.5"_qs, u"2."_qs, u"2.5"_qs},
          {"2", u"2."_qs, u"22."_qs, u"22.5"_qs},
          {"=", u"2.5"_qs, u"2."_qs, u"2"_qs}}},
        {"PointAfterWholeDigits",
         {{"1", u"1."_qs, u"12."_qs, u"12."_qs},
          {".", u"1."_qs, u"1.2"_qs, u"1.2"_qs},
          {"25", u"1.25"_qs, u"1.252"_qs, u"1.252"_qs},
          {"X", u"1.25"_qs, u"2."_qs, u"2.5"_qs},
          {"4", u"4."_qs, u"42."_qs, u"52.5"_qs},
          {"=", u"5"_qs, u"2."_qs, u"2"_qs}}},
        {"SecondMinusAndOtherOperatorIgnoredAtStart",
         {{"-", u"-0."_qs, u"-2."_qs, u"-2."_qs},
          {"-", u"-0."_qs, u"-2."_qs, u"-2."_qs},
          {"+", u"-0."_qs, u"-2."_qs, u"-2."_qs},
          {"7", u"-7."_qs, u"-72."_qs, u"-72."_qs},
          {"=", u"-7."_qs, u"2."_qs, u"2"_qs}}},
        {"MinusThenPoint",
         {{"-", u"-0."_qs, u"-2."_qs, u"-2."_qs},
          {".", u"-0."_qs, u"-0.2"_qs, u"-0.2"_qs},
          {"5", u"-0.5"_qs, u"-0.52"_qs, u"-0.52"_qs},
          {"X", u"-0.5"_qs, u"2."_qs, u"-1"_qs},
          {"2", u"2."_qs, u"22."_qs, u"-11"_qs},
          {"=", u"-1"_qs, u"2."_qs, u"2"_qs}}},
        {"OperatorBeforeAnyNumber",
         {{"+", u"0."_qs, u"2."_qs, u"2."_qs},
          {"5", u"5."_qs, u"52."_qs, u"52."_qs},
          {"=", u"5."_qs, u"2."_qs, u"2"_qs}}},
        {"OperatorAfterEqualsChainsOnResult",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"=", u"15"_qs, u"2."_qs, u"2"_qs},
          {"+", u"15"_qs, u"2."_qs, u"17"_qs},
          {"4", u"4."_qs, u"42."_qs, u"57"_qs},
          {"=", u"19"_qs, u"2."_qs, u"2"_qs}}},
        {"DigitAfterEqualsStartsNewCalculation",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"=", u"15"_qs, u"2."_qs, u"2"_qs},
          {"7", u"7."_qs, u"72."_qs, u"72"_qs},
          {"+", u"7"_qs, u"2."_qs, u"9"_qs},
          {"1", u"1."_qs, u"12."_qs, u"19"_qs},
          {"=", u"8"_qs, u"2."_qs, u"2"_qs}}},
        {"MinusAfterEqualsSubtractsFromResult",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"=", u"15"_qs, u"2."_qs, u"2"_qs},
          {"-", u"15"_qs, u"2."_qs, u"13"_qs},
          {"4", u"4."_qs, u"42."_qs, u"-27"_qs},
          {"=", u"11"_qs, u"2."_qs, u"2"_qs}}},
        {"ClearEntryMidCalculation",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"4", u"4."_qs, u"42."_qs, u"54"_qs},
          {"CE", u"0."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"=", u"15"_qs, u"2."_qs, u"2"_qs}}},
        {"ClearAllResetsEverything",
         {{"12", u"12."_qs, u"122."_qs, u"122."_qs},
          {"+", u"12."_qs, u"2."_qs, u"14"_qs},
          {"3", u"3."_qs, u"32."_qs, u"44"_qs},
          {"C", u"0."_qs, u"2."_qs, u"2."_qs},
          {"4", u"4."_qs, u"42."_qs, u"42."_qs},
          {"=", u"4."_qs, u"2."_qs, u"2"_qs}}},
        {"FifteenSignificantDigits",
         {{"1", u"1."_qs, u"12."_qs, u"12."_qs},
          {"/", u"1."_qs, u"2."_qs, u"0.5"_qs},
          {"3", u"3."_qs, u"32."_qs, u"0.03125"_qs},
          {"=", u"0.333333333333333"_qs, u"2."_qs, u"2"_qs},
          {".", u"0."_qs, u"0.2"_qs, u"0.2"_qs},
          {"1", u"0.1"_qs, u"0.12"_qs, u"0.12"_qs},
          {"+", u"0.1"_qs, u"2."_qs, u"2.1"_qs},
          {".", u"0."_qs, u"0.2"_qs, u"0.3"_qs},
          {"2", u"0.2"_qs, u"0.22"_qs, u"0.32"_qs},
          {"=", u"0.3"_qs, u"2."_qs, u"2"_qs}}},
        // A lone minus sign is not a number: its value is 0.
        {"LoneMinusCopiedIntoFirstOperandCountsAsZero",
         {{"8", u"8."_qs, u"82."_qs, u"82."_qs},
          {"-", u"8."_qs, u"2."_qs, u"6"_qs},
          {"-", u"-"_qs, u"-2."_qs, u"10"_qs},
          {"X", u"-"_qs, u"-2."_qs, u"2"_qs},
          {"5", u"-5."_qs, u"-52."_qs, u"52"_qs},
          {"=", u"5"_qs, u"2."_qs, u"2"_qs}}},
        {"PercentOfLoneMinusIsZero",
         {{"8", u"8."_qs, u"82."_qs, u"82."_qs},
          {"-", u"8."_qs, u"2."_qs, u"6"_qs},
          {"-", u"-"_qs, u"-2."_qs, u"10"_qs},
          {"%", u"0"_qs, u"2."_qs, u"16"_qs, u"0"_qs},
          {"=", u"0"_qs, u"2."_qs, u"2"_qs}}},
        // The operand count stops at 2, so the calculator keeps calculating.
        {"SecondPercentKeepsTwoOperands",
         {{"50", u"50."_qs, u"502."_qs, u"502."_qs},
          {"+", u"50."_qs, u"2."_qs, u"52"_qs},
          {"10", u"10."_qs, u"102."_qs, u"152"_qs},
          {"%", u"0.1"_qs, u"2."_qs, u"100"_qs, u"0"_qs},
          {"%", u"0.001"_qs, u"2."_qs, u"100"_qs, u"0"_qs},
          {"=", u"0.05"_qs, u"2."_qs, u"2"_qs}}},
        {"NumberAfterPercentIsTakenAsSecondOperand",
         {{"50", u"50."_qs, u"502."_qs, u"502."_qs},
          {"+", u"50."_qs, u"2."_qs, u"52"_qs},
          {"10", u"10."_qs, u"102."_qs, u"152"_qs},
          {"%", u"0.1"_qs, u"2."_qs, u"100"_qs, u"0"_qs},
          {"3", u"3."_qs, u"32."_qs, u"1600"_qs, u"0"_qs},
          {"=", u"150"_qs, u"2."_qs, u"2"_qs}}},
        // A result beyond the range of a double is refused like a division by zero.
        {"OverflowKeepsFirstOperand",
         {{kNines200.chopped(1).toStdString(), kNines200, kNines200Then2, kNines200Then2},
          {"X", kNines200, u"2."_qs, u"2e+200"_qs},
          {kNines200.chopped(1).toStdString(), kNines200, kNines200Then2, kNines200},
          {"=", kNines200, u"2."_qs, u"2"_qs, u"0."_qs, kOutOfRange},
          {"/", kNines200, u"2."_qs, u"5e+199"_qs},
          {"4", u"4."_qs, u"42."_qs, u"2.38095238095238e+198"_qs},
          {"=", u"2.5e+199"_qs, u"2."_qs, u"2"_qs},
          {"%", u"2.5e+197"_qs, u"2."_qs, u"5e+199"_qs, u"0"_qs}}},
        {"PercentOutOfRangeChangesNothing",
         {{kNines400.chopped(1).toStdString(), kNines400, kNines400Then2, kNines400Then2},
          {"%", kNines400, kNines400Then2, kNines400Then2, u"0."_qs, kOutOfRange}}},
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
    ASSERT_EQ(engine.displayText(), Localised(u"0."_qs));
    ASSERT_EQ(ShownAfter(engine, {"2"}), Localised(u"2."_qs));
    ASSERT_EQ(ShownAfter(engine, {"2", "="}), Localised(u"2."_qs));
    ASSERT_EQ(ShownAfter(engine, {"CE", "="}), Localised(u"0."_qs));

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
            EXPECT_EQ(box.shown().back().title, u"電卓"_qs);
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
        EXPECT_EQ(engine.displayText(), u"12."_qs);
        EXPECT_EQ(ShownAfter(engine, {"+", "1", "="}), u"13"_qs);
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
    EXPECT_EQ(engine.displayText(), u"0."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2"}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), u"30"_qs);  // 15 x 2

    engine.clearAll();
    EXPECT_EQ(engine.displayText(), u"0."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2"}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), u"0"_qs);  // 0 x 2
}

// The second operand is the display as it stood when the operator key was
// pressed: 8 - (-3) with the "-3." typed after a second minus.
TEST(CalcEngineTest, SecondOperandIsTheDisplayAtTheOperatorKey) {
    ScriptedMessageBox box;
    CalcEngine engine;
    for (const char* key : {"8", "-", "-", "3"}) Press(engine, key, box);
    ASSERT_EQ(engine.displayText(), u"-3."_qs);
    Press(engine, "=", box);
    EXPECT_EQ(engine.displayText(), u"11"_qs);
}

}  // namespace
}  // namespace brodelia

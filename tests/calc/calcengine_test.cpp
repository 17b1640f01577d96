#include "calc/calcengine.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "calc/calcnumbers.h"
#include "calcprinters.h"
#include "localeguard.h"
#include "scriptedmessagebox.h"

namespace brodelia {
namespace {

using test::LocaleGuard;
using test::ScriptedMessageBox;

const QString kDivisionByZero = QStringLiteral("ｾﾞﾛでは除算できません。");
const QString kOutOfRange = QStringLiteral("計算できる数の範囲を超えました。");

// A key as written in the tables: "0" to "9" (a run of digits is typed one digit
// at a time), ".", the operator captions "/", "+", "X", "-", "=", and "%", "CE", "C".
void Press(CalcEngine& engine, const std::string& key, MessageBox& box) {
    static const std::vector<std::string> operators = {"/", "+", "X", "-", "="};
    for (int i = 0; i < int(operators.size()); ++i) {
        if (key == operators[size_t(i)]) return engine.applyOperator(i, box);
    }
    if (key == ".") return engine.enterPoint();
    if (key == "%") return engine.applyPercent(box);
    if (key == "CE") return engine.clearEntry();
    if (key == "C") return engine.clearAll();
    ASSERT_FALSE(key.empty());
    for (char digit : key) {
        ASSERT_TRUE(digit >= '0' && digit <= '9') << key;
        engine.enterDigit(QString(QChar(digit)));
    }
}

// The tables are written for a "." locale; on another locale the separator and
// the exponent character of the expected texts are the locale's.
QString Localised(QString text) {
    return text.replace(u'.', DecimalSeparator()).replace(u'e', QLocale().exponential());
}

CalcOperand Localised(const CalcOperand& operand) {
    return operand.isText() ? CalcOperand::text(Localised(operand.displayForm())) : operand;
}

CalcOperand Text(const QString& text) { return CalcOperand::text(text); }
CalcOperand Number(double value) { return CalcOperand::number(value); }
const CalcOperand kEmpty;

using E = CalcEntry;

// The state after one key.
struct Step {
    std::string key;
    QString display;
    CalcEntry entry;
    int operandCount;
    QString pendingOp;
    CalcOperand first;
    QString box = {};  // the prompt of the box this key shows, if it shows one
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

const QString kNines200 = QString(200, u'9') + u'.';
const QString kNines400 = QString(400, u'9') + u'.';

const std::vector<Sequence>& Sequences() {
    static const std::vector<Sequence> sequences = {
        {"Add",
         {{"1", "1.", E::Number, 0, " ", kEmpty},
          {"2", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"=", "15", E::Operator, 1, "=", Number(15)}}},
        {"PercentReplacesPendingOperator",
         {{"50", "50.", E::Number, 0, " ", kEmpty},
          {"+", "50.", E::Operator, 1, "+", Text("50.")},
          {"10", "10.", E::Number, 1, "+", Text("50.")},
          {"%", "0.1", E::Operator, 2, "%", Text("50.")},
          {"=", "5", E::Operator, 1, "=", Number(5)}}},
        {"PercentOfSumOperand",
         {{"200", "200.", E::Number, 0, " ", kEmpty},
          {"+", "200.", E::Operator, 1, "+", Text("200.")},
          {"5", "5.", E::Number, 1, "+", Text("200.")},
          {"%", "0.05", E::Operator, 2, "%", Text("200.")},
          {"=", "10", E::Operator, 1, "=", Number(200 * 0.05)}}},
        {"MinusFirstMakesNegativeNumber",
         {{"-", "-0.", E::Negative, 0, " ", kEmpty},
          {"5", "-5.", E::Number, 0, " ", kEmpty},
          {"X", "-5.", E::Operator, 1, "X", Text("-5.")},
          {"2", "2.", E::Number, 1, "X", Text("-5.")},
          {"=", "-10", E::Operator, 1, "=", Number(-10)}}},
        {"NegativeSecondOperand",
         {{"8", "8.", E::Number, 0, " ", kEmpty},
          {"-", "8.", E::Operator, 1, "-", Text("8.")},
          {"-", "-", E::Negative, 1, "-", Text("8.")},
          {"3", "-3.", E::Number, 1, "-", Text("8.")},
          {"=", "11", E::Operator, 1, "=", Number(11)}}},
        {"DivisionByZeroKeepsFirstOperand",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"/", "12.", E::Operator, 1, "/", Text("12.")},
          {"0", "0.", E::Number, 1, "/", Text("12.")},
          {"=", "12.", E::Operator, 1, "=", Text("12."), kDivisionByZero},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"1", "1.", E::Number, 1, "+", Text("12.")},
          {"=", "13", E::Operator, 1, "=", Number(13)}}},
        {"LeadingZerosStay",
         {{"005", "005.", E::Number, 0, " ", kEmpty},
          {"X", "005.", E::Operator, 1, "X", Text("005.")},
          {"2", "2.", E::Number, 1, "X", Text("005.")},
          {"=", "10", E::Operator, 1, "=", Number(10)}}},
        {"PointFirstAndSecondPoint",
         {{".", "0.", E::Number, 0, " ", kEmpty},
          {"5", "0.5", E::Number, 0, " ", kEmpty},
          {".", "0.5", E::Number, 0, " ", kEmpty},
          {"+", "0.5", E::Operator, 1, "+", Text("0.5")},
          {"2", "2.", E::Number, 1, "+", Text("0.5")},
          {"=", "2.5", E::Operator, 1, "=", Number(2.5)}}},
        {"PointAfterWholeDigits",
         {{"1", "1.", E::Number, 0, " ", kEmpty},
          {".", "1.", E::Number, 0, " ", kEmpty},
          {"25", "1.25", E::Number, 0, " ", kEmpty},
          {"X", "1.25", E::Operator, 1, "X", Text("1.25")},
          {"4", "4.", E::Number, 1, "X", Text("1.25")},
          {"=", "5", E::Operator, 1, "=", Number(5)}}},
        {"SecondMinusAndOtherOperatorIgnoredAtStart",
         {{"-", "-0.", E::Negative, 0, " ", kEmpty},
          {"-", "-0.", E::Negative, 0, " ", kEmpty},
          {"+", "-0.", E::Negative, 0, " ", kEmpty},
          {"7", "-7.", E::Number, 0, " ", kEmpty},
          {"=", "-7.", E::Operator, 1, "=", Text("-7.")}}},
        {"MinusThenPoint",
         {{"-", "-0.", E::Negative, 0, " ", kEmpty},
          {".", "-0.", E::Number, 0, " ", kEmpty},
          {"5", "-0.5", E::Number, 0, " ", kEmpty},
          {"X", "-0.5", E::Operator, 1, "X", Text("-0.5")},
          {"2", "2.", E::Number, 1, "X", Text("-0.5")},
          {"=", "-1", E::Operator, 1, "=", Number(-1)}}},
        {"OperatorBeforeAnyNumber",
         {{"+", "0.", E::Operator, 0, "+", kEmpty},
          {"5", "5.", E::Number, 0, "+", kEmpty},
          {"=", "5.", E::Operator, 1, "=", Text("5.")}}},
        {"OperatorAfterEqualsChainsOnResult",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"=", "15", E::Operator, 1, "=", Number(15)},
          {"+", "15", E::Operator, 1, "+", Text("15")},
          {"4", "4.", E::Number, 1, "+", Text("15")},
          {"=", "19", E::Operator, 1, "=", Number(19)}}},
        {"DigitAfterEqualsStartsNewCalculation",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"=", "15", E::Operator, 1, "=", Number(15)},
          {"7", "7.", E::Number, 1, "=", Number(15)},
          {"+", "7", E::Operator, 1, "+", Number(7)},
          {"1", "1.", E::Number, 1, "+", Number(7)},
          {"=", "8", E::Operator, 1, "=", Number(8)}}},
        {"MinusAfterEqualsSubtractsFromResult",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"=", "15", E::Operator, 1, "=", Number(15)},
          {"-", "15", E::Operator, 1, "-", Text("15")},
          {"4", "4.", E::Number, 1, "-", Text("15")},
          {"=", "11", E::Operator, 1, "=", Number(11)}}},
        {"ClearEntryMidCalculation",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"4", "4.", E::Number, 1, "+", Text("12.")},
          {"CE", "0.", E::Cleared, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"=", "15", E::Operator, 1, "=", Number(15)}}},
        {"ClearAllResetsEverything",
         {{"12", "12.", E::Number, 0, " ", kEmpty},
          {"+", "12.", E::Operator, 1, "+", Text("12.")},
          {"3", "3.", E::Number, 1, "+", Text("12.")},
          {"C", "0.", E::Initialised, 0, " ", Number(0)},
          {"4", "4.", E::Number, 0, " ", Number(0)},
          {"=", "4.", E::Operator, 1, "=", Text("4.")}}},
        {"FifteenSignificantDigits",
         {{"1", "1.", E::Number, 0, " ", kEmpty},
          {"/", "1.", E::Operator, 1, "/", Text("1.")},
          {"3", "3.", E::Number, 1, "/", Text("1.")},
          {"=", "0.333333333333333", E::Operator, 1, "=", Number(1.0 / 3.0)},
          {".", "0.", E::Number, 1, "=", Number(1.0 / 3.0)},
          {"1", "0.1", E::Number, 1, "=", Number(1.0 / 3.0)},
          {"+", "0.1", E::Operator, 1, "+", Number(0.1)},
          {".", "0.", E::Number, 1, "+", Number(0.1)},
          {"2", "0.2", E::Number, 1, "+", Number(0.1)},
          {"=", "0.3", E::Operator, 1, "=", Number(0.1 + 0.2)}}},
        // A lone minus sign is not a number: its value is 0.
        {"LoneMinusCopiedIntoFirstOperandCountsAsZero",
         {{"8", "8.", E::Number, 0, " ", kEmpty},
          {"-", "8.", E::Operator, 1, "-", Text("8.")},
          {"-", "-", E::Negative, 1, "-", Text("8.")},
          {"X", "-", E::Negative, 1, "-", Text("-")},
          {"5", "-5.", E::Number, 1, "-", Text("-")},
          {"=", "5", E::Operator, 1, "=", Number(5)}}},
        {"PercentOfLoneMinusIsZero",
         {{"8", "8.", E::Number, 0, " ", kEmpty},
          {"-", "8.", E::Operator, 1, "-", Text("8.")},
          {"-", "-", E::Negative, 1, "-", Text("8.")},
          {"%", "0", E::Operator, 2, "%", Text("8.")},
          {"=", "0", E::Operator, 1, "=", Number(0)}}},
        // The operand count stops at 2, so the calculator keeps calculating.
        {"SecondPercentKeepsTwoOperands",
         {{"50", "50.", E::Number, 0, " ", kEmpty},
          {"+", "50.", E::Operator, 1, "+", Text("50.")},
          {"10", "10.", E::Number, 1, "+", Text("50.")},
          {"%", "0.1", E::Operator, 2, "%", Text("50.")},
          {"%", "0.001", E::Operator, 2, "%", Text("50.")},
          {"=", "0.05", E::Operator, 1, "=", Number(50 * 0.001)}}},
        {"NumberAfterPercentIsTakenAsSecondOperand",
         {{"50", "50.", E::Number, 0, " ", kEmpty},
          {"+", "50.", E::Operator, 1, "+", Text("50.")},
          {"10", "10.", E::Number, 1, "+", Text("50.")},
          {"%", "0.1", E::Operator, 2, "%", Text("50.")},
          {"3", "3.", E::Number, 2, "%", Text("50.")},
          {"=", "150", E::Operator, 1, "=", Number(150)}}},
        // A result beyond the range of a double is refused like a division by zero.
        {"OverflowKeepsFirstOperand",
         {{kNines200.chopped(1).toStdString(), kNines200, E::Number, 0, " ", kEmpty},
          {"X", kNines200, E::Operator, 1, "X", Text(kNines200)},
          {kNines200.chopped(1).toStdString(), kNines200, E::Number, 1, "X", Text(kNines200)},
          {"=", kNines200, E::Operator, 1, "=", Text(kNines200), kOutOfRange},
          {"/", kNines200, E::Operator, 1, "/", Text(kNines200)},
          {"4", "4.", E::Number, 1, "/", Text(kNines200)},
          {"=", "2.5e+199", E::Operator, 1, "=", Number(1e200 / 4)},
          {"%", "2.5e+197", E::Operator, 2, "%", Number(1e200 / 4)}}},
        {"PercentOutOfRangeChangesNothing",
         {{kNines400.chopped(1).toStdString(), kNines400, E::Number, 0, " ", kEmpty},
          {"%", kNines400, E::Number, 0, " ", kEmpty, kOutOfRange}}},
    };
    return sequences;
}

class CalcEngineSequenceTest : public ::testing::TestWithParam<std::tuple<Sequence, QLocale>> {};

TEST_P(CalcEngineSequenceTest, ReplaysKeyByKey) {
    const auto& [sequence, locale] = GetParam();
    LocaleGuard localeGuard(locale);
    ScriptedMessageBox box;
    CalcEngine engine;
    ASSERT_EQ(engine.displayText(), Localised("0."));
    ASSERT_EQ(engine.pendingOp(), " ");

    for (size_t row = 0; row < sequence.steps.size(); ++row) {
        const Step& step = sequence.steps[row];
        SCOPED_TRACE(testing::Message() << "row " << row << ", key " << step.key.substr(0, 8));
        const size_t boxesBefore = box.shown().size();
        Press(engine, step.key, box);
        EXPECT_EQ(engine.displayText(), Localised(step.display));
        EXPECT_EQ(engine.entryState(), step.entry);
        EXPECT_EQ(engine.operandCount(), step.operandCount);
        EXPECT_EQ(engine.pendingOp(), step.pendingOp);
        EXPECT_EQ(engine.firstOperand(), Localised(step.first));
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

// Every way of typing a zero divisor is a division by zero.
TEST(CalcEngineTest, EveryFormOfZeroDivisorIsReported) {
    for (const std::vector<std::string>& divisor : std::vector<std::vector<std::string>>{
             {"0"}, {"0", ".", "000"}, {"-", "0"}, {"-", "."}, {"-", "0", ".", "0"}}) {
        ScriptedMessageBox box;
        CalcEngine engine;
        Press(engine, "12", box);
        Press(engine, "/", box);
        for (const std::string& key : divisor) Press(engine, key, box);
        Press(engine, "=", box);
        SCOPED_TRACE(engine.secondOperand().displayForm().toStdString());
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.shown()[0].prompt, kDivisionByZero);
        EXPECT_EQ(engine.displayText(), "12.");
        EXPECT_EQ(engine.firstOperand(), Text("12."));
    }
}

// Opening the window again resets the entry but not the operands; only C does.
TEST(CalcEngineTest, InitialiseKeepsOperandsAndClearAllZeroesThem) {
    ScriptedMessageBox box;
    CalcEngine engine;
    for (const char* key : {"12", "+", "3", "=", "4", "CE"}) Press(engine, key, box);

    engine.initialiseCalculator();
    EXPECT_EQ(engine.displayText(), "0.");
    EXPECT_EQ(engine.entryState(), CalcEntry::Initialised);
    EXPECT_FALSE(engine.pointEntered());
    EXPECT_EQ(engine.operandCount(), 0);
    EXPECT_EQ(engine.pendingOp(), " ");
    EXPECT_EQ(engine.firstOperand(), Number(15));
    EXPECT_EQ(engine.secondOperand(), Text("3."));

    engine.clearAll();
    EXPECT_EQ(engine.displayText(), "0.");
    EXPECT_EQ(engine.pendingOp(), " ");
    EXPECT_EQ(engine.firstOperand(), Number(0));
    EXPECT_EQ(engine.secondOperand(), Number(0));
}

TEST(CalcEngineTest, ReadoutSnapshotIsTheDisplayAtTheOperatorKey) {
    ScriptedMessageBox box;
    CalcEngine engine;
    for (const char* key : {"8", "-", "-", "3"}) Press(engine, key, box);
    Press(engine, "=", box);
    EXPECT_EQ(engine.readoutSnapshot(), "-3.");
    EXPECT_EQ(engine.secondOperand(), Text("-3."));
}

}  // namespace
}  // namespace brodelia

#include "calcengine.h"

#include <cmath>

#include "calcnumbers.h"
#include "calctexts.h"
#include "common/messagebox.h"

namespace brodelia {

namespace {

const QString kDivisionByZero = QStringLiteral("ｾﾞﾛでは除算できません。");
const QString kOutOfRange = QStringLiteral("計算できる数の範囲を超えました。");

const QString kNoOperation = QStringLiteral(" ");

// A calculation takes at most two operands; the count never goes beyond that,
// so a number typed after the percent key is still taken into the calculation.
constexpr qint16 kMaxOperands = 2;

void Report(MessageBox& box, const QString& prompt) {
    box.ask(prompt, kCalculatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

CalcEngine::CalcEngine() { initialiseCalculator(); }

void CalcEngine::initialiseCalculator() {
    m_pointEntered = false;
    m_operandCount = 0;
    m_entryState = CalcEntry::Initialised;
    m_pendingOp = kNoOperation;
    m_display = ZeroText();
}

void CalcEngine::enterDigit(const QString& digit) {
    const QString separator = DecimalSeparator();
    const CalcEntry before = m_entryState;
    if (before != CalcEntry::Number) {
        m_display = separator;
        m_pointEntered = false;
    }
    if (m_pointEntered) {
        m_display += digit;
    } else {
        // Whole digits go in front of the separator, which stays at the end.
        const qsizetype at = m_display.indexOf(separator);
        const QString whole = at < 0 ? m_display : m_display.left(at);
        m_display = whole + digit + separator;
    }
    if (before == CalcEntry::Negative) m_display.prepend(kMinus);
    m_entryState = CalcEntry::Number;
}

void CalcEngine::enterPoint() {
    if (m_entryState == CalcEntry::Negative) {
        m_display = NegativeZeroText();
    } else if (m_entryState != CalcEntry::Number) {
        m_display = ZeroText();
    }
    m_pointEntered = true;
    m_entryState = CalcEntry::Number;
}

void CalcEngine::applyOperator(int index, MessageBox& box) {
    Q_ASSERT(index >= 0 && index < kOperatorCount);
    if (index < 0 || index >= kOperatorCount) return;
    const QString& op = kOperatorCaptions[size_t(index)];

    m_readoutSnapshot = m_display;
    // A number just typed is the only thing that counts as a new operand.
    if (m_entryState == CalcEntry::Number) takeOperand();
    applyOperatorToOperands(op, box);
    if (m_entryState != CalcEntry::Negative) {
        m_entryState = CalcEntry::Operator;
        m_pendingOp = op;
    }
}

void CalcEngine::applyPercent(MessageBox& box) {
    const double result = NumericValue(m_display) / 100.0;
    if (!std::isfinite(result)) {
        Report(box, kOutOfRange);
        return;
    }
    m_display = NumberText(result);
    m_entryState = CalcEntry::Operator;
    m_pendingOp = kPercent;
    takeOperand();
}

void CalcEngine::clearEntry() {
    m_display = ZeroText();
    m_pointEntered = false;
    m_entryState = CalcEntry::Cleared;
}

void CalcEngine::clearAll() {
    m_display = ZeroText();
    m_firstOperand = CalcOperand::number(0.0);
    m_secondOperand = CalcOperand::number(0.0);
    initialiseCalculator();
}

void CalcEngine::takeOperand() {
    if (m_operandCount < kMaxOperands) ++m_operandCount;
}

void CalcEngine::applyOperatorToOperands(const QString& op, MessageBox& box) {
    switch (m_operandCount) {
        case 0:
            // No number yet: a minus becomes the sign of the number to come.
            if (op == kMinus && m_entryState != CalcEntry::Negative) {
                m_display.prepend(kMinus);
                m_entryState = CalcEntry::Negative;
            }
            break;
        case 1:
            m_firstOperand = CalcOperand::text(m_display);
            // A minus right after an operator starts a negative second operand;
            // after "=" it subtracts from the result instead.
            if (op == kMinus && m_entryState != CalcEntry::Number && m_pendingOp != kEquals) {
                m_display = kMinus;
                m_entryState = CalcEntry::Negative;
            }
            break;
        default:
            m_secondOperand = CalcOperand::text(m_readoutSnapshot);
            calculate(box);
            m_display = m_firstOperand.displayForm();
            m_operandCount = 1;
            break;
    }
}

// Carries out the pending operation on the two operands. A division by zero or a
// result beyond the range of a double is reported and leaves the first operand as it was.
void CalcEngine::calculate(MessageBox& box) {
    const double a = m_firstOperand.value();
    const double b = m_secondOperand.value();
    double result = 0.0;
    if (m_pendingOp == kPlus) {
        result = a + b;
    } else if (m_pendingOp == kMinus) {
        result = a - b;
    } else if (m_pendingOp == kTimes || m_pendingOp == kPercent) {
        result = a * b;
    } else if (m_pendingOp == kDivide) {
        if (b == 0.0) {
            Report(box, kDivisionByZero);
            return;
        }
        result = a / b;
    } else if (m_pendingOp == kEquals) {
        result = b;
    } else {
        return;
    }
    if (!std::isfinite(result)) {
        Report(box, kOutOfRange);
        return;
    }
    m_firstOperand = CalcOperand::number(result);
}

}  // namespace brodelia

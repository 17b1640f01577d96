#pragma once

#include <QString>
#include <array>

#include "calcoperand.h"

namespace brodelia {

class MessageBox;

// What the last key did.
enum class CalcEntry {
    Initialised,  // just initialised
    Number,       // a number is being entered
    Operator,     // an operator or the percent key was applied
    Negative,     // a minus sign stands in front of a number not yet typed
    Cleared,      // the entry was cleared
};

// The desk calculator behind the calculator window: the number being entered is
// the display text itself, digits are spliced into it and it is read back by a
// numeric parse whenever a number is needed. The object outlives the windows:
// the two operands keep their values from one opening to the next, and only
// clearAll resets them. Every operation updates displayText(); the window shows it.
class CalcEngine {
public:
    // The captions of the operator keys and of the percent key. The pending
    // operation is held as the caption of the key that set it.
    static inline const QString kDivide = QStringLiteral("/");
    static inline const QString kPlus = QStringLiteral("+");
    static inline const QString kTimes = QStringLiteral("X");
    static inline const QString kMinus = QStringLiteral("-");
    static inline const QString kEquals = QStringLiteral("=");
    static inline const QString kPercent = QStringLiteral("%");
    // The operator keys' captions by their index.
    static inline const std::array<QString, 5> kOperatorCaptions = {kDivide, kPlus, kTimes, kMinus,
                                                                    kEquals};
    static constexpr int kOperatorCount = int(std::tuple_size_v<decltype(kOperatorCaptions)>);

    CalcEngine();

    // Resets the entry and the pending operation; the operands are kept. The
    // window centres itself whenever it runs this (on opening and on clearAll).
    void initialiseCalculator();
    // `digit` is the caption of a digit key, "0" to "9".
    void enterDigit(const QString& digit);
    void enterPoint();
    // `index` is the operator key's index into kOperatorCaptions. A division by
    // zero and a result out of range are reported through `box`.
    void applyOperator(int index, MessageBox& box);
    // A result out of range is reported through `box` and the key has no effect.
    void applyPercent(MessageBox& box);
    void clearEntry();
    // Sets both operands to 0, then runs initialiseCalculator.
    void clearAll();

    const QString& displayText() const { return m_display; }

private:
    void takeOperand();
    void applyOperatorToOperands(const QString& op, MessageBox& box);
    void calculate(MessageBox& box);

    QString m_display;
    CalcEntry m_entryState = CalcEntry::Initialised;
    bool m_pointEntered = false;
    qint16 m_operandCount = 0;
    QString m_pendingOp;
    CalcOperand m_firstOperand;
    CalcOperand m_secondOperand;
    QString m_readoutSnapshot;
};

}  // namespace brodelia

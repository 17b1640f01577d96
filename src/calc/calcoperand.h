#pragma once

#include <QString>
#include <variant>

namespace brodelia {

// One of the calculator's two operands: empty before its first assignment, a
// display text when it was copied from the display, or a number after
// arithmetic. Its value and its display form follow from what it holds.
class CalcOperand {
public:
    CalcOperand() = default;
    static CalcOperand text(const QString& text);
    static CalcOperand number(double value);

    // The numeric value: 0 when empty, the numeric value of a text.
    double value() const;

    // What the display shows for it: a text exactly as stored, a number (and the
    // empty operand, whose value is 0) as its number text.
    QString displayForm() const;

private:
    std::variant<std::monostate, QString, double> m_value;
};

}  // namespace brodelia

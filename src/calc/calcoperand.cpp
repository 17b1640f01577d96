/*
 * Keeps an operand in the form it arrived in and converts only on reading, so a typed "5." returns
 * to the display unchanged while a computed 5 shows as "5".
 */
#include "calcoperand.h"

#include "calcnumbers.h"

namespace brodelia {

CalcOperand CalcOperand::text(const QString& text) {
    CalcOperand operand;
    operand.m_value = text;
    return operand;
}

CalcOperand CalcOperand::number(double value) {
    CalcOperand operand;
    operand.m_value = value;
    return operand;
}

double CalcOperand::value() const {
    // Parsed anew on each call, under the default locale of that moment.
    if (const auto* text = std::get_if<QString>(&m_value)) return NumericValue(*text);
    if (const auto* number = std::get_if<double>(&m_value)) return *number;
    return 0.0;
}

QString CalcOperand::displayForm() const {
    if (const auto* text = std::get_if<QString>(&m_value)) return *text;
    return NumberText(value());
}

}  // namespace brodelia

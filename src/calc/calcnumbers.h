#pragma once

#include <QString>

namespace brodelia {

// The calculator's texts and numbers, all taken from the default locale each
// time they are needed, so the decimal separator follows the system's setting.

// The locale's decimal separator alone.
QString DecimalSeparator();

// "0" followed by the decimal separator: the display of an empty entry.
QString ZeroText();

// "-0" followed by the decimal separator: the display of a negative entry with no digit yet.
QString NegativeZeroText();

// The numeric value of a display text. Accepts a leading minus, leading zeros, a trailing
// separator ("12." is 12) and the exponent form NumberText produces; digit groups are
// refused, so "1.234" on a comma locale is not 1234. A text that is not a number (the lone
// "-") is 0. A number beyond the range of a double gives the signed infinity, so that the
// arithmetic that uses it is reported as out of range instead of working on a wrong value.
double NumericValue(const QString& text);

// The display text of a double: at most 15 significant digits, no trailing zeros or
// separator, no digit grouping, the locale's separator, an exponent ("1e+20") for values
// 15 digits cannot show in full.
QString NumberText(double value);

}  // namespace brodelia

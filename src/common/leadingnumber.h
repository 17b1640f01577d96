#pragma once

#include <QStringView>

namespace brodelia {

// The numeric value of a text: leading white space is skipped, then an optional
// sign, digits and at most one period are read up to the first other character.
// A text that does not begin with a number gives 0 ("", "   ", "abc" give 0;
// "320kcal" gives 320). Full-width digits, signs and point count as their
// half-width forms ("３２０" gives 320). An exponent ends the number.
double LeadingNumber(QStringView text);

}  // namespace brodelia

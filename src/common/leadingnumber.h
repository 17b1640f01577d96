#pragma once

#include <QStringView>

namespace brodelia {

// The numeric value of a text: leading white space is skipped, then an optional
// sign, digits and at most one period are read up to the first other character.
// A text that does not begin with a number gives 0 ("", "   ", "abc" give 0;
// "320kcal" gives 320). Exponents and full-width digits end the number.
double LeadingNumber(QStringView text);

}  // namespace brodelia

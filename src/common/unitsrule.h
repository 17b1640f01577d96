#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace brodelia {

// The exchange-unit rule, which the window's auto-fill and the import share.

// A number by the pattern "##0.0": one decimal, a half going away from zero,
// at least one digit before the locale's decimal separator, no grouping, a
// leading "-" for a negative value. The rounding is that of the value's
// shortest decimal form, so 0.15 (held slightly below it as a double) gives
// 0.2, as it does on paper.
QString FormatOneDecimal(double value, const QLocale& locale);

// The exchange units that go with a calories text, one unit per 80 kcal: empty
// when the text's leading number is 0, else the quotient by "##0.0".
QString ExchangeUnitsText(QStringView calories, const QLocale& locale);

}  // namespace brodelia

/*
 * Converts between display text and double through a QLocale built on each call, so a changed
 * default locale applies from the next conversion.
 */
#include "calcnumbers.h"

#include <QLocale>
#include <cmath>

namespace brodelia {

namespace {

// Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
constexpr int kSignificantDigits = 15;

}  // namespace

QString DecimalSeparator() { return QLocale().decimalPoint(); }

QString ZeroText() { return QStringLiteral("0") + DecimalSeparator(); }

QString NegativeZeroText() { return QStringLiteral("-0") + DecimalSeparator(); }

double NumericValue(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // Overflow must get past this test as infinity, because CalcEngine detects it with isfinite.
    if (ok) return value;
    // QLocale reports an overflow as a failed conversion giving the infinity.
    return std::isinf(value) ? value : 0.0;
}

QString NumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', kSignificantDigits);
}

}  // namespace brodelia

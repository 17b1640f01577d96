#include "unitsrule.h"

#include <charconv>
#include <cmath>
#include <string>

#include "leadingnumber.h"

namespace brodelia {

namespace {

constexpr double kCaloriesPerUnit = 80.0;

// Adds one to the last digit of a text of decimal digits, carrying leftwards.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

QString FormatOneDecimal(double value, const QLocale& locale) {
    // The shortest fixed-point text that reads back as the same double.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string text(buffer, result.ptr);

    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction =
        point == std::string::npos ? std::string() : text.substr(point + 1);

    // The whole digits followed by the first decimal, rounded on the second.
    std::string digits = whole + (fraction.empty() ? '0' : fraction[0]);
    if (fraction.size() > 1 && fraction[1] >= '5') IncrementDigits(digits);

    QString formatted = std::signbit(value) ? QStringLiteral("-") : QString();
    formatted += QString::fromLatin1(digits.data(), qsizetype(digits.size() - 1));
    formatted += locale.decimalPoint();
    formatted += QLatin1Char(digits.back());
    return formatted;
}

QString ExchangeUnitsText(QStringView calories, const QLocale& locale) {
    const double value = LeadingNumber(calories);
    if (value == 0.0) return QString();
    return FormatOneDecimal(value / kCaloriesPerUnit, locale);
}

}  // namespace brodelia

#include "nutritiontext.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "common/unitsrule.h"

namespace brodelia {

namespace {

constexpr double kSaltPerSodium = 2.54;
constexpr double kKilojoulesPerKilocalorie = 4.184;
constexpr double kLargestSaltAsSodiumGrams = 20.0;

// A number and the unit written after it.
struct StatedValue {
    double value = 0;
    QString unit;  // lower case, without spaces; empty where none is written
};

// The text with full-width forms as half-width ones and the thousands
// separators between digit groups left out: "１，２００ｋｃａｌ" gives "1200kcal".
QString PlainNumbers(QStringView text) {
    static const QRegularExpression thousands(QStringLiteral("(?<=\\d),(?=\\d{3}(?!\\d))"));
    QString plain = text.toString().normalized(QString::NormalizationForm_KC);
    plain.remove(thousands);
    return plain;
}

std::optional<StatedValue> FirstValue(QStringView text) {
    static const QRegularExpression number(
        QStringLiteral("(\\d+(?:\\.\\d+)?|\\.\\d+)\\s*([a-zA-Z\\x{30A0}-\\x{30FF}]*)"));
    const QRegularExpressionMatch match = number.match(PlainNumbers(text));
    if (!match.hasMatch()) return std::nullopt;
    return StatedValue{match.captured(1).toDouble(), match.captured(2).toLower()};
}

bool IsMilligrams(const QString& unit) {
    return unit == u"mg" || unit.startsWith(u"milligram") || unit == u"ミリグラム";
}

bool IsGrams(const QString& unit) {
    return unit == u"g" || unit.startsWith(u"gram") || unit == u"グラム";
}

QString OneDecimal(double grams) { return FormatOneDecimal(grams, QLocale::c()); }

// A value as written, without needless zeros: 1.30 gives "1.3", 2.0 gives "2".
QString AsWritten(double value) { return QString::number(value, 'g', 15); }

}  // namespace

QString CaloriesFromText(QStringView text) {
    const QString plain = PlainNumbers(text);
    const std::optional<StatedValue> first = FirstValue(plain);
    if (!first) return QString();
    double value = first->value;
    if (first->unit == u"kj") {
        // "1465 kJ / 350 kcal": the kilocalories where they are stated too.
        static const QRegularExpression kilocalories(
            QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*(?:kcal|キロカロリー)"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch stated = kilocalories.match(plain);
        value =
            stated.hasMatch() ? stated.captured(1).toDouble() : value / kKilojoulesPerKilocalorie;
    }
    return QString::number(std::llround(value));
}

QString SaltFromText(QStringView text) {
    const std::optional<StatedValue> stated = FirstValue(text);
    if (!stated) return QString();
    if (IsMilligrams(stated->unit)) return OneDecimal(stated->value / 1000);
    return AsWritten(stated->value);
}

QString SaltFromSodium(QStringView text, bool japanesePage) {
    const std::optional<StatedValue> stated = FirstValue(text);
    if (!stated) return QString();
    if (IsGrams(stated->unit)) {
        if (japanesePage && stated->value <= kLargestSaltAsSodiumGrams) {
            return AsWritten(stated->value);
        }
        return OneDecimal(stated->value * kSaltPerSodium);
    }
    return OneDecimal(stated->value * kSaltPerSodium / 1000);
}

}  // namespace brodelia

#include "yieldscaling.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace brodelia {

namespace {

struct VulgarFraction {
    char16_t character;
    double value;
};

constexpr std::array<VulgarFraction, 15> kVulgarFractions = {{
    {u'½', 1.0 / 2},
    {u'⅓', 1.0 / 3},
    {u'⅔', 2.0 / 3},
    {u'¼', 1.0 / 4},
    {u'¾', 3.0 / 4},
    {u'⅕', 1.0 / 5},
    {u'⅖', 2.0 / 5},
    {u'⅗', 3.0 / 5},
    {u'⅘', 4.0 / 5},
    {u'⅙', 1.0 / 6},
    {u'⅚', 5.0 / 6},
    {u'⅛', 1.0 / 8},
    {u'⅜', 3.0 / 8},
    {u'⅝', 5.0 / 8},
    {u'⅞', 7.0 / 8},
}};

const QString kVulgarClass = QStringLiteral("[½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞]");

double VulgarValue(QStringView character) {
    for (const VulgarFraction& fraction : kVulgarFractions) {
        if (character.size() == 1 && character[0] == fraction.character) return fraction.value;
    }
    return 0;
}

// The line with full-width digits, point and slash as half-width ones, one
// character for one, so that places found in it are places in the line.
QString HalfWidthDigits(QStringView line) {
    QString half = line.toString();
    for (QChar& c : half) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９') c = QChar(u'0' + (u - u'０'));
        if (u == u'．') c = u'.';
        if (u == u'／') c = u'/';
    }
    return half;
}

bool IsJapanese(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
               c.script() == QChar::Script_Han;
    });
}

// A number as an amount is written: "1と1/2", "1 1/2", "1½", "1/2", "0.5", "½".
const QRegularExpression& AmountPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\d./])(?:(\\d+)\\s*(?:と|\\s)\\s*(\\d+)/(\\d+)|(\\d+)\\s?(%1)|"
                       "(\\d+)/(\\d+)|(\\d+(?:\\.\\d+)?|\\.\\d+)|(%1))(?![\\d/]|\\.\\d)")
            .arg(kVulgarClass));
    return pattern;
}

double AmountValue(const QRegularExpressionMatch& m) {
    if (m.hasCaptured(1))
        return m.captured(1).toDouble() + m.captured(2).toDouble() / m.captured(3).toDouble();
    if (m.hasCaptured(4)) return m.captured(4).toDouble() + VulgarValue(m.capturedView(5));
    if (m.hasCaptured(6)) return m.captured(6).toDouble() / m.captured(7).toDouble();
    if (m.hasCaptured(8)) return m.captured(8).toDouble();
    return VulgarValue(m.capturedView(9));
}

// What stands right before a number: a range's first number and its dash
// ("2〜"), the bracket of a size ("1 ("), or a measure written before its
// amount ("大さじ").
const QRegularExpression& Before() {
    static const QRegularExpression pattern(QStringLiteral(
        "(?:(?<range>[\\d½¼¾⅓⅔]\\s*(?:-|–|—|~|〜|～|から|to|or)\\s*)|(?<bracket>\\d\\s*[(（]\\s*)|"
        "(?<measure>(?:大さじ|小さじ|計量カップ|カップ|大匙|小匙)\\s*))$"));
    return pattern;
}

// What stands right after a number: a range's dash and second number ("-3",
// "〜3個"), a size, a temperature or a time ("-inch", "x13", "cm", "°", "分"),
// or a unit written after its amount ("200g", "3個", "2 cups").
const QRegularExpression& After() {
    static const QRegularExpression pattern(
        QStringLiteral(
            "^(?:(?<range>\\s*(?:[a-zA-Zぁ-んァ-ン々一-龥]{0,4}\\s*)?(?:-|–|—|~|〜|～|から|to|or)"
            "\\s*[\\d½¼¾⅓⅔])|"
            "(?<size>\\s*(?:-?inch|in\\.|\"|″|cm|mm|x|×|°|度|分|時間|minutes?|hours?|%|％)|-[a-zA-"
            "Z])|"
            "(?<unit>\\s*(?:(?:kg|g|mg|ml|cc|dl|cl|l)(?![a-zA-Z])|個|本|枚|片|かけ|切れ|束|袋|缶|"
            "パック|カップ|合|尾|杯|株|玉|房|丁|粒|さじ|"
            "(?:cups?|tbsps?|tsps?|tablespoons?|teaspoons?|oz|ounces?|lbs?|pounds?|grams?|"
            "kilograms?|milliliters?|millilitres?|liters?|litres?|cloves?|cans?|pinch(?:es)?|"
            "dash(?:es)?|slices?|sticks?|pieces?|sprigs?|bunch(?:es)?|handfuls?|large|medium|"
            "small|whole|eggs?|EL|TL|Stück|Prise|Zehen?)(?![a-zA-Z]))))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Whether only spaces and bullets stand before a place of the line.
bool StartsTheLine(QStringView before) {
    return std::all_of(before.begin(), before.end(), [](QChar c) {
        return c.isSpace() || c == u'・' || c == u'-' || c == u'*' || c == u'•';
    });
}

// Whether the number at [start, end) of the line is an amount to scale. What
// decides it stands next to the number, so the patterns are matched on a few
// characters either side of it, not on the whole line.
bool IsAmount(QStringView line, qsizetype start, qsizetype end) {
    constexpr qsizetype kNear = 16;
    const QStringView before = line.first(start).last(std::min(start, kNear));
    const QStringView after = line.sliced(end).first(std::min(line.size() - end, kNear));
    const QRegularExpressionMatch next = After().match(after);
    if (next.hasCaptured(u"range") || next.hasCaptured(u"size")) return false;
    const QRegularExpressionMatch last = Before().match(before);
    if (last.hasCaptured(u"range") || last.hasCaptured(u"bracket")) return false;
    if (last.hasCaptured(u"measure") || next.hasCaptured(u"unit")) return true;
    if (StartsTheLine(line.first(start))) return true;
    // "卵 2": a number that ends the line after the ingredient's name.
    return line.sliced(end).trimmed().isEmpty() && before.endsWith(u' ');
}

QString ScaleLine(const QString& line, double factor, int& scaled) {
    const QString half = HalfWidthDigits(line);
    const bool japanese = IsJapanese(line);
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = AmountPattern().globalMatch(half);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!IsAmount(half, m.capturedStart(), m.capturedEnd())) continue;
        out += QStringView(line).sliced(copied, m.capturedStart() - copied);
        out += AmountText(AmountValue(m) * factor, japanese);
        copied = m.capturedEnd();
        ++scaled;
    }
    out += QStringView(line).sliced(copied);
    return out;
}

}  // namespace

std::optional<double> PeopleInYield(QStringView yield) {
    const QString half = HalfWidthDigits(yield).trimmed();
    static const QRegularExpression bare(
        QStringLiteral("^(\\d+)(?:\\s*(?:-|–|〜|～|~|to)\\s*\\d+)?$"));
    static const QRegularExpression japanese(
        QStringLiteral("(\\d+)(?:\\s*(?:-|–|〜|～|~)\\s*\\d+)?\\s*(?:人分|人前|人|名分|名)"));
    static const QRegularExpression western(
        QStringLiteral("(\\d+)(?:\\s*(?:-|–|~|to)\\s*\\d+)?\\s*(?:servings?|serves|people|persons?|"
                       "portions?|Portionen|Person\\w*|porc\\w*|porz\\w*|porti\\w*|persone?\\w*|"
                       "osob\\w*|adults?)(?!\\w)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression serves(
        QStringLiteral("(?:serves|servings?|für|pour|para|per|voor)\\s*:?\\s*(\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression* pattern : {&bare, &japanese, &western, &serves}) {
        const QRegularExpressionMatch match = pattern->match(half);
        if (match.hasMatch() && match.captured(1).toDouble() > 0)
            return match.captured(1).toDouble();
    }
    return std::nullopt;
}

ScaledIngredients ScaleIngredients(const QStringList& lines, double factor) {
    ScaledIngredients result;
    result.lines.reserve(lines.size());
    for (const QString& line : lines)
        result.lines.append(ScaleLine(line, factor, result.amountsScaled));
    return result;
}

QString AmountText(double amount, bool japanese) {
    const double whole = std::floor(amount + 1e-9);
    const double part = amount - whole;
    if (part < 0.01 || amount >= 10) return QString::number(std::llround(amount));
    for (int below : {2, 3, 4, 8}) {
        const double above = std::round(part * below);
        if (above < 1 || above >= below || std::fabs(part - above / below) > 0.02) continue;
        const QString fraction = QStringLiteral("%1/%2").arg(int(above)).arg(below);
        if (whole == 0) return fraction;
        return QString::number(int(whole)) +
               (japanese ? QStringLiteral("と") : QStringLiteral(" ")) + fraction;
    }
    if (1 - part < 0.01) return QString::number(int(whole) + 1);
    return QString::number(std::round(amount * 10) / 10);
}

}  // namespace brodelia

#include "leadingnumber.h"

#include <charconv>
#include <string>

namespace brodelia {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Full-width digits, signs and point (U+FF10 to U+FF19, U+FF0B, U+FF0D, U+FF0E),
// as an input method in full-width mode types them, read as their half-width forms.
QChar HalfWidth(QChar c) {
    const char16_t code = c.unicode();
    if ((code >= u'\uFF10' && code <= u'\uFF19') || code == u'\uFF0B' || code == u'\uFF0D' ||
        code == u'\uFF0E') {
        return QChar(char16_t(code - 0xFEE0));
    }
    return c;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;

    std::string number;
    if (i < text.size() && (HalfWidth(text[i]) == u'+' || HalfWidth(text[i]) == u'-')) {
        if (HalfWidth(text[i]) == u'-') number += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = HalfWidth(text[i]);
        if (IsAsciiDigit(c)) {
            number += char(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;

    // from_chars ignores the C locale, so a comma locale cannot change the result.
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

}  // namespace brodelia

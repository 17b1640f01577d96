/*
 * Copies the accepted start of a text into a plain ASCII string, one character at a time, and lets
 * from_chars turn that into a double.
 */
#include "leadingnumber.h"

#include <charconv>
#include <string>

#include "halfwidthnumber.h"

namespace brodelia {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;

    std::string number;
    if (i < text.size() &&
        (HalfWidthNumberChar(text[i]) == u'+' || HalfWidthNumberChar(text[i]) == u'-')) {
        // A plus is skipped without being copied, since from_chars accepts only a minus.
        if (HalfWidthNumberChar(text[i]) == u'-') number += '-';
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = HalfWidthNumberChar(text[i]);
        if (IsAsciiDigit(c)) {
            number += char(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            // A second point ends the number, so "1.2.3" gives 1.2.
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    // A sign or a point without digits, as in "-.", is no number.
    if (!seenDigit) return 0.0;

    // from_chars ignores the C locale, so a comma locale cannot change the result.
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

}  // namespace brodelia

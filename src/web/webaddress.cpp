/*
 * Tells a web address from a file path by the text around its first colon.
 */
#include "webaddress.h"

namespace brodelia {

namespace {

bool IsSchemeLetter(QChar c) { return c.isLetter() && c.unicode() < 0x80; }

bool IsSchemeCharacter(QChar c) {
    return IsSchemeLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

}  // namespace

bool IsWebAddress(QStringView input) {
    const qsizetype colon = input.indexOf(u':');
    // No colon (-1) and empty input end here too, so front() always has a character.
    if (colon < 1 || !IsSchemeLetter(input.front())) return false;
    for (const QChar c : input.first(colon)) {
        if (!IsSchemeCharacter(c)) return false;
    }
    return input.sliced(colon).startsWith(u"://");
}

}  // namespace brodelia

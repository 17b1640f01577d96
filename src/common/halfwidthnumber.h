#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace brodelia {

// Full-width digits, signs and point (U+FF10 to U+FF19, U+FF0B, U+FF0D,
// U+FF0E), as an input method in full-width mode types them, as their
// half-width forms; every other character as it is.
QChar HalfWidthNumberChar(QChar c);

// The text with each of those characters in its half-width form. The length
// stays, so a cursor position in the text stays valid.
QString HalfWidthNumbers(QStringView text);

}  // namespace brodelia

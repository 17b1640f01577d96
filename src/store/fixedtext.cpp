/*
 * Makes text exactly `width` UTF-16 units long: "ab" at width 4 gains two spaces.
 */
#include "fixedtext.h"

namespace brodelia {

QString FixedText(QStringView text, int width) {
    QString fixed = text.left(width).toString();
    if (fixed.size() < width) fixed.append(QString(width - fixed.size(), u' '));
    return fixed;
}

}  // namespace brodelia

/*
 * Pads the counter's numbers with zeros: 7 plus 10000 is 10007, whose right four characters are
 * 0007.
 */
#include "countertext.h"

namespace brodelia {

namespace {

QString FourDigits(qint16 number) { return QString::number(int(number) + 10000).right(4); }

}  // namespace

QString CounterText(qint16 currentIndex, qint16 recipeCount) {
    return u'[' + FourDigits(currentIndex) + u'/' + FourDigits(recipeCount) + u']';
}

}  // namespace brodelia

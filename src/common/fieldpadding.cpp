/*
 * Walks back from the end, so an all-space field becomes empty.
 */
#include "fieldpadding.h"

namespace brodelia {

QString WithoutPadding(const QString& field) {
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == u' ') --end;
    return field.left(end);
}

}  // namespace brodelia

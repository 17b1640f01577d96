/*
 * Builds a font from the installed family that stands in for the requested one, sized in points.
 */
#include "designfont.h"

#include "fontsubstitutes.h"

namespace brodelia {

QFont DesignFont(const QString& family, double points, QFont::Weight weight, bool italic) {
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

}  // namespace brodelia

#pragma once

#include <QFont>
#include <QString>

namespace brodelia {

// A font by family, point size (fractions allowed: the windows were designed with
// sizes such as 10.2 points) and weight.
inline QFont DesignFont(const QString& family, double pointSize,
                        QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// The font every control of the dialogs uses unless it names its own.
inline QFont DialogWindowFont() { return DesignFont(QStringLiteral("ＭＳ 明朝"), 9); }

}  // namespace brodelia

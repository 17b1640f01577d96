#include "designfont.h"

#include "designfamilies.h"
#include "fontsubstitutes.h"

namespace brodelia {

namespace {

bool IsJapaneseFamily(const QString& family) {
    return family == kMincho || family == kPMincho || family == kGothic || family == kPGothic;
}

}  // namespace

QFont DesignFont(const QString& family, double points, QFont::Weight weight, bool italic) {
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    // Under the light hinting desktops ask for, FreeType hints the IPA faces
    // that serve the Japanese design fonts with its auto-hinter, which first
    // measures dozens of kanji spread over the whole font file: 1.5 MB of the
    // file mapped, and milliseconds of the start, for each of the four faces.
    // Unhinted, their glyphs are drawn as designed, at the same advances.
    if (IsJapaneseFamily(family)) font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace brodelia

#pragma once

#include <QString>

namespace brodelia {

// Registers Debian's IPA fonts as substitutes for the Japanese Windows fonts the
// windows name ("ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"), and
// near equivalents for the Latin display fonts, so every caption is readable.
void RegisterFontSubstitutes();

// The installed family that stands in for a design font: the first of its
// substitutes that is installed, looked up once per name. A name that is no
// design font, or whose substitutes are all missing, comes back as it is.
// A font made with this family goes straight to its face, where a design name
// would send the font database through a search of every installed font first.
QString InstalledFamily(const QString& designFamily);

}  // namespace brodelia

#pragma once

#include <QString>

namespace brodelia {

// The font families the windows were designed with. The installed faces that
// serve for them are chosen in fontsubstitutes.cpp.
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kCenturyGothic = QStringLiteral("Century Gothic");
inline const QString kBritannicBold = QStringLiteral("Britannic Bold");
inline const QString kBraggadocio = QStringLiteral("Braggadocio");
inline const QString kMaturaScript = QStringLiteral("Matura MT Script Capitals");

}  // namespace brodelia

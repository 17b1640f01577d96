#pragma once

#include <QFont>
#include <QString>

#include "common/designfont.h"

namespace brodelia {

// The font every control of the dialogs uses unless it names its own.
inline QFont DialogWindowFont() { return DesignFont(QStringLiteral("ＭＳ 明朝"), 9); }

}  // namespace brodelia

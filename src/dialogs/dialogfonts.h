#pragma once

#include <QFont>
#include <QString>

#include "commonui/designfamilies.h"
#include "commonui/designfont.h"

namespace brodelia {

// The font every control of the dialogs uses unless it names its own.
inline QFont DialogWindowFont() { return DesignFont(kMincho, 9); }

}  // namespace brodelia

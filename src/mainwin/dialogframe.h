#pragma once

#include <Qt>

namespace brodelia {

// The frame of the dialogs the window's own commands open: a title and a close
// box, no minimize or maximize button, as the program's other dialogs.
inline constexpr Qt::WindowFlags kCommandDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

}  // namespace brodelia

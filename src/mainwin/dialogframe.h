#pragma once

#include <QString>
#include <Qt>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace brodelia {

// The frame of the dialogs the window's own commands open: a title and a close
// box, no minimize or maximize button, as the program's other dialogs.
inline constexpr Qt::WindowFlags kCommandDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// The two buttons at the foot of such a dialog, below its layout: the one that
// goes on, the default, then キャンセル, each named for the tests. Gives the
// first.
QPushButton* AddFootButtons(QDialog& dialog, QVBoxLayout& layout, const QString& next,
                            const char* nextName, const char* cancelName);

}  // namespace brodelia

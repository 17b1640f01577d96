#pragma once

#include "common/messagebox.h"

namespace brodelia {

// The program's message box: a QtMessageBox over whichever window of the
// program is active when it is asked, so a box raised by the calculator stands
// over the calculator and one raised by the main window over the main window.
// Before any window is active (the load at start-up) the box has no parent.
class ActiveWindowMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override;
};

}  // namespace brodelia

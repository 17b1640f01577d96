#pragma once

#include "common/messagebox.h"

namespace brodelia {

// The real message box: QMessageBox with exactly the asked buttons, captioned in
// Japanese and standing in the order of the set on every desktop, the warning
// icon for the exclamation mark, the first button as default (OK, Yes, Abort)
// and Esc answering No or Abort. It stands over whichever window of the program
// is active when it is asked, so a box raised by the calculator stands over the
// calculator; before any window is active (the load at start-up) it has no parent.
class QtMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override;
};

}  // namespace brodelia

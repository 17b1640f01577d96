#pragma once

#include "common/messagebox.h"

namespace brodelia::cli {

// The database functions' message box on the command line: the prompt goes to
// standard error and the box answers at once with its first button (OK, Yes,
// Abort), so a failing save stops instead of waiting for a window.
class ConsoleMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override;
};

}  // namespace brodelia::cli

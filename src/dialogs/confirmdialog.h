#pragma once

#include <functional>

#include "dialogs/selfcentringdialog.h"

namespace brodelia {

// frmConfirm: asks before the program ends. "ＯＫ" calls endProcess, which in the
// program ends the process at once; "Cancel", Esc and the window frame close the
// dialog (reject) and the program goes on.
class ConfirmDialog : public SelfCentringDialog {
public:
    explicit ConfirmDialog(std::function<void()> endProcess, QWidget* parent = nullptr);

private:
    std::function<void()> m_endProcess;
};

}  // namespace brodelia

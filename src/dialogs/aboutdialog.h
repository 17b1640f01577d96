#pragma once

#include "dialogs/selfcentringdialog.h"

namespace brodelia {

// frmAbout: the product name and version, closed by its OK button or its frame.
class AboutDialog : public SelfCentringDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace brodelia

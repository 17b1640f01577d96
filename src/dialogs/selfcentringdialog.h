#pragma once

#include <QDialog>

class QShowEvent;

namespace brodelia {

// A fixed-size dialog with a close box but no minimize or maximize button, that
// centres itself on the screen each time it is shown. The outer size (frame and
// title bar included) is what gets centred: when the window manager frames the
// dialog only after it is shown, the dialog is centred again then.
class SelfCentringDialog : public QDialog {
public:
    SelfCentringDialog(QSize clientSize, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace brodelia

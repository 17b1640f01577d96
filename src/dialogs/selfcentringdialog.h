#pragma once

#include <QDialog>

class QShowEvent;

namespace brodelia {

// A fixed-size dialog with a close box but no minimize or maximize button, that
// centres itself on the screen each time it is shown. Centring happens in the show
// event, when the native window and its frame exist, so the outer size (frame and
// title bar included) is what gets centred.
class SelfCentringDialog : public QDialog {
public:
    SelfCentringDialog(QSize clientSize, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace brodelia

#include "selfcentringdialog.h"

#include <QShowEvent>

#include "commonui/centeronscreen.h"
#include "commonui/designpalette.h"

namespace brodelia {

SelfCentringDialog::SelfCentringDialog(QSize clientSize, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    UseDesignPalette(*this);
}

void SelfCentringDialog::showEvent(QShowEvent* event) {
    // QDialog places the dialog over its parent here; our own placement comes after.
    QDialog::showEvent(event);
    if (!event->spontaneous()) CenterOnScreenWhenFramed(*this);
}

}  // namespace brodelia

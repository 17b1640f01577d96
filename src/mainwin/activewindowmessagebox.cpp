/*
 * Builds a new QtMessageBox for each question, so its parent is looked up at the moment of asking
 * and never kept.
 */
#include "activewindowmessagebox.h"

#include <QApplication>

#include "common/qtmessagebox.h"

namespace brodelia {

MessageAnswer ActiveWindowMessageBox::ask(const QString& prompt, const QString& title,
                                          MessageButtons buttons, MessageIcon icon) {
    QtMessageBox box(QApplication::activeWindow());
    return box.ask(prompt, title, buttons, icon);
}

}  // namespace brodelia

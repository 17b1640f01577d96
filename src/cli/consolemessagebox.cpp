/*
 * Turns a message box into one line on standard error, title before prompt, and returns
 * DefaultAnswer without reading any input.
 */
#include "consolemessagebox.h"

#include "console.h"

namespace brodelia::cli {

MessageAnswer ConsoleMessageBox::ask(const QString& prompt, const QString& title,
                                     MessageButtons buttons, MessageIcon) {
    PrintError(QStringLiteral("brodelia: ") + title + QStringLiteral(": ") + prompt);
    return DefaultAnswer(buttons);
}

}  // namespace brodelia::cli

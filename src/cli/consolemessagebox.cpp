#include "consolemessagebox.h"

#include "console.h"

namespace brodelia::cli {

MessageAnswer ConsoleMessageBox::ask(const QString& prompt, const QString& title,
                                     MessageButtons buttons, MessageIcon) {
    PrintError(QStringLiteral("brodelia: ") + title + QStringLiteral(": ") + prompt);
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::Yes;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
    }
    return MessageAnswer::Abort;
}

}  // namespace brodelia::cli

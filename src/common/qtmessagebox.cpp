/*
 * Turns a question into a QMessageBox and its result back into a MessageAnswer: buttonSet chooses
 * the buttons before the box runs, and answerOf translates the one that ended it.
 */
#include "qtmessagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace brodelia {

namespace {

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

ButtonSet buttonSet(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        // Abort is both default and escape button, so Enter and Esc alike give up; Retry and
        // Ignore have to be chosen.
        case MessageButtons::AbortRetryIgnore:
            return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort,
                    QMessageBox::Abort};
        case MessageButtons::Ok:
            break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

MessageAnswer answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Abort: return MessageAnswer::Abort;
        case QMessageBox::Retry: return MessageAnswer::Retry;
        case QMessageBox::Ignore: return MessageAnswer::Ignore;
        default: return MessageAnswer::Ok;
    }
}

}  // namespace

MessageAnswer QtMessageBox::ask(const QString& prompt, const QString& title, MessageButtons buttons,
                                MessageIcon icon) {
    const ButtonSet set = buttonSet(buttons);
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, prompt, set.buttons, QApplication::activeWindow());
    box.setDefaultButton(set.defaultButton);
    // Esc or closing the window makes exec() return this button: a YesNo box dismissed that way
    // yields No, not the Ok that answerOf gives for codes it does not list.
    box.setEscapeButton(set.escapeButton);
    return answerOf(box.exec());
}

}  // namespace brodelia

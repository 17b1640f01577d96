#include "qtmessagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "messageboxtexts.h"

namespace brodelia {

namespace {

struct SetButton {
    MessageAnswer answer;
    QString caption;
};

// The buttons of each set, in the order they stand from left to right. The
// first is the default; `escape` is the answer of Esc and of the window frame.
struct ButtonSet {
    std::vector<SetButton> buttons;
    MessageAnswer escape;
};

ButtonSet ButtonSetOf(MessageButtons buttons) {
    namespace texts = messageboxtexts;
    switch (buttons) {
        case MessageButtons::YesNo:
            return {{{MessageAnswer::Yes, texts::kYes}, {MessageAnswer::No, texts::kNo}},
                    MessageAnswer::No};
        case MessageButtons::AbortRetryIgnore:
            return {{{MessageAnswer::Abort, texts::kAbort},
                     {MessageAnswer::Retry, texts::kRetry},
                     {MessageAnswer::Ignore, texts::kIgnore}},
                    MessageAnswer::Abort};
        case MessageButtons::OkSalvage:
            return {{{MessageAnswer::Ok, texts::kOk}, {MessageAnswer::TakeIn, texts::kSalvage}},
                    MessageAnswer::Ok};
        case MessageButtons::OkImport:
            return {{{MessageAnswer::Ok, texts::kOk}, {MessageAnswer::TakeIn, texts::kImport}},
                    MessageAnswer::Ok};
        case MessageButtons::Ok:
            break;
    }
    return {{{MessageAnswer::Ok, texts::kOk}}, MessageAnswer::Ok};
}

}  // namespace

MessageAnswer QtMessageBox::ask(const QString& prompt, const QString& title, MessageButtons buttons,
                                MessageIcon icon) {
    const ButtonSet set = ButtonSetOf(buttons);
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QAbstractButton*, MessageAnswer>> answers;
    // Every button takes the action role: the desktops' dialog-button conventions
    // (Windows, KDE, GNOME, macOS) reorder buttons by their roles, but keep the
    // action buttons in the order they were added.
    for (const SetButton& entry : set.buttons) {
        QPushButton* button = box.addButton(entry.caption, QMessageBox::ActionRole);
        answers.emplace_back(button, entry.answer);
        if (entry.answer == set.escape) box.setEscapeButton(button);
    }
    box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) return answer;
    }
    return set.escape;
}

}  // namespace brodelia

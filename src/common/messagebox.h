#pragma once

#include <QString>

namespace brodelia {

enum class MessageButtons { Ok, YesNo, AbortRetryIgnore };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No, Abort, Retry, Ignore };

// The default button of a set, its first: what Enter presses, and what a box
// that nobody answers (the command line, a test's unscripted box) gives.
constexpr MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::Yes;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

// A modal box with a prompt, a title, a button set and at most one icon,
// returning the button pressed. The first button of every set is the default.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                              MessageIcon icon) = 0;
};

}  // namespace brodelia

#pragma once

#include <QString>

namespace brodelia {

// OkSalvage and OkImport are the notices of a file set aside, which offer to
// take its recipes into the collection: by salvage's whole records of a file
// that could not be read, or all the recipes of one another program changed.
enum class MessageButtons { Ok, YesNo, AbortRetryIgnore, OkSalvage, OkImport };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No, Abort, Retry, Ignore, TakeIn };

// The default button of a set, its first: what Enter presses, and what a box
// that nobody answers (the command line, a test's unscripted box) gives.
constexpr MessageAnswer DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::Yes;
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Abort;
        case MessageButtons::Ok:
        case MessageButtons::OkSalvage:
        case MessageButtons::OkImport:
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

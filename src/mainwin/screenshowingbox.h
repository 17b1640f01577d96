#pragma once

#include <functional>

#include "common/messagebox.h"

namespace brodelia {

// The message box of the main window's commands: before a box comes up, the
// window shows what the command has put on the screen so far, so the user
// reads the prompt over the screen it speaks of.
class ScreenShowingBox : public MessageBox {
public:
    ScreenShowingBox(MessageBox& box, std::function<void()> showScreen)
        : m_box(box), m_showScreen(std::move(showScreen)) {}

    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override {
        m_showScreen();
        return m_box.ask(prompt, title, buttons, icon);
    }

private:
    MessageBox& m_box;
    std::function<void()> m_showScreen;
};

}  // namespace brodelia

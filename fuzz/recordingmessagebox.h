#pragma once

#include <QString>
#include <vector>

#include "common/messagebox.h"

namespace brodelia::fuzz {

// One box as the loader asked for it.
struct ShownBox {
    QString prompt;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
};

// A message box that remembers every box and answers OK, as a user would
// answer the read-error box.
class RecordingMessageBox final : public MessageBox {
public:
    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override {
        m_shown.push_back({prompt, title, buttons, icon});
        return MessageAnswer::Ok;
    }

    const std::vector<ShownBox>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<ShownBox> m_shown;
};

}  // namespace brodelia::fuzz

#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "common/messagebox.h"

namespace brodelia::test {

// One box as the program asked for it.
struct MessageRecord {
    QString prompt;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
};

// A message box that records every box and answers from a script. An answer may
// be a function, so a test can act (remove the cause of a failure, look at the
// screen while the box is up) before it answers. With the script empty, the box
// gets its default button: OK, Yes or Abort.
class ScriptedMessageBox : public MessageBox {
public:
    using Responder = std::function<MessageAnswer(const MessageRecord&)>;

    void answer(MessageAnswer answer);
    void answer(Responder responder);

    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override;

    const std::vector<MessageRecord>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::deque<Responder> m_script;
    std::vector<MessageRecord> m_shown;
};

}  // namespace brodelia::test

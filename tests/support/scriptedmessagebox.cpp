/*
 * Records a box, then answers it with the next responder, oldest first, or the default answer.
 */
#include "scriptedmessagebox.h"

namespace brodelia::test {

void ScriptedMessageBox::answer(MessageAnswer answer) {
    m_script.push_back([answer](const MessageRecord&) { return answer; });
}

void ScriptedMessageBox::answer(Responder responder) { m_script.push_back(std::move(responder)); }

MessageAnswer ScriptedMessageBox::ask(const QString& prompt, const QString& title,
                                      MessageButtons buttons, MessageIcon icon) {
    m_shown.push_back({prompt, title, buttons, icon});
    if (m_script.empty()) return DefaultAnswer(buttons);
    // The responder leaves the queue before it runs, so it may itself queue further answers.
    Responder next = std::move(m_script.front());
    m_script.pop_front();
    return next(m_shown.back());
}

}  // namespace brodelia::test

#pragma once

#include <QPointer>
#include <QWidget>

#include "messagebox.h"

namespace brodelia {

// The real message box: QMessageBox with exactly the asked buttons, the warning
// icon for the exclamation mark, the first button as default (OK, Yes, Abort)
// and Esc answering No or Abort.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    MessageAnswer ask(const QString& prompt, const QString& title, MessageButtons buttons,
                      MessageIcon icon) override;

private:
    QPointer<QWidget> m_parent;
};

}  // namespace brodelia

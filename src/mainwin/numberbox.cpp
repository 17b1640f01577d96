/*
 * Turns the input method off both as a widget attribute and in the answer to Qt::ImEnabled.
 */
#include "numberbox.h"

namespace brodelia {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QVariant NumberBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query);
}

}  // namespace brodelia

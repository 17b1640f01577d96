/*
 * Keeps the text last set beside the box's own rendering of it, and compares the two to tell
 * whether the box was edited.
 */
#include "lineboxtext.h"

#include <QLineEdit>

#include "common/fieldpadding.h"

namespace brodelia {

LineBoxText::LineBoxText(QLineEdit& box) : m_box(box), m_shown(box.text()) {}

QString LineBoxText::text() const {
    const QString shown = m_box.text();
    return shown == m_shown ? m_set : shown;
}

void LineBoxText::setText(const QString& text) {
    m_set = text;
    m_box.setText(WithoutPadding(text));
    m_box.setCursorPosition(0);
    // Read back from the box, which may have altered the text.
    m_shown = m_box.text();
}

}  // namespace brodelia

#include "longboxtext.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace brodelia {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

LongBoxText::LongBoxText(QPlainTextEdit& box) : m_box(box), m_shown(editorText()) {
    m_box.installEventFilter(this);
}

// The document's own characters: no-break spaces stay, and paragraphs end in
// U+2029 (toPlainText would make spaces and LF of them).
QString LongBoxText::editorText() const { return m_box.document()->toRawText(); }

QString LongBoxText::text() const {
    if (m_waiting) return m_set;
    const QString shown = editorText();
    if (shown == m_shown) return m_set;
    QString text = shown;
    text.replace(QChar::ParagraphSeparator, kCrLf);
    text.replace(QChar::LineSeparator, kCrLf);
    return text;
}

void LongBoxText::setText(const QString& text) {
    if (text == m_set && (m_waiting || editorText() == m_shown)) return;
    m_set = text;
    m_waiting = !m_box.isVisible();
    if (!m_waiting) showSetText();
}

void LongBoxText::showSetText() {
    m_box.setPlainText(QString(m_set).replace(kCrLf, QStringLiteral("\n")));
    m_shown = editorText();
    m_waiting = false;
}

bool LongBoxText::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && m_waiting) showSetText();
    return false;
}

}  // namespace brodelia

#include "longboxtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace brodelia {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

LongBoxText::LongBoxText(QPlainTextEdit& box) : m_box(box), m_shown(editorText()) {}

// The document's own characters: no-break spaces stay, and paragraphs end in
// U+2029 (toPlainText would make spaces and LF of them).
QString LongBoxText::editorText() const { return m_box.document()->toRawText(); }

QString LongBoxText::text() const {
    const QString shown = editorText();
    if (shown == m_shown) return m_set;
    QString text = shown;
    text.replace(QChar::ParagraphSeparator, kCrLf);
    text.replace(QChar::LineSeparator, kCrLf);
    return text;
}

void LongBoxText::setText(const QString& text) {
    if (text == m_set && editorText() == m_shown) return;
    m_box.setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
    m_set = text;
    m_shown = editorText();
}

}  // namespace brodelia

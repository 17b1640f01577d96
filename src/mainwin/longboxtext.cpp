/*
 * Keeps a set text beside the editor's version of it and returns the original while the editor's
 * version is unchanged. A text set while the box is hidden waits in m_set until the Show event,
 * and insertions are trimmed through the document's change signal.
 */
#include "longboxtext.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "common/fieldfit.h"
#include "common/fieldpadding.h"

namespace brodelia {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

LongBoxText::LongBoxText(QPlainTextEdit& box, FieldFit& fit, int width)
    : m_box(box), m_fit(fit), m_width(width), m_shown(editorText()) {
    m_box.installEventFilter(this);
    connect(m_box.document(), &QTextDocument::contentsChange, this, [this](int, int, int added) {
        if (!m_changing && added > 0) keepWithinWidth(added);
    });
}

// The document's own characters: no-break spaces stay, and paragraphs end in
// U+2029 (toPlainText would make spaces and LF of them).
QString LongBoxText::editorText() const { return m_box.document()->toRawText(); }

QString LongBoxText::text() const {
    // The editor still holds the previous text here, so it must not be consulted.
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
    // Keeps the change handler from trimming a text the program sets.
    m_changing = true;
    m_box.setPlainText(WithoutPadding(m_set).replace(kCrLf, QStringLiteral("\n")));
    m_changing = false;
    m_shown = editorText();
    m_waiting = false;
}

// What was just inserted ends at the cursor.
void LongBoxText::keepWithinWidth(int added) {
    const QString shown = editorText();
    const qsizetype end = qMin<qsizetype>(m_box.textCursor().position(), shown.size());
    const qsizetype inserted = qMin<qsizetype>(added, end);
    const qsizetype kept = m_fit.keptOfInsertion(shown, end, inserted, m_width);
    if (kept == inserted) return;
    QTextCursor cut(m_box.document());
    // With end 10, 4 characters inserted and 1 kept, the cut runs from 7 to 10: the tail of the
    // insertion goes, the text around it stays.
    cut.setPosition(int(end - inserted + kept));
    cut.setPosition(int(end), QTextCursor::KeepAnchor);
    m_changing = true;
    cut.removeSelectedText();
    m_changing = false;
}

bool LongBoxText::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && m_waiting) showSetText();
    // The event is only observed; the box still handles its own Show.
    return false;
}

}  // namespace brodelia

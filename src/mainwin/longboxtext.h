#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace brodelia {

class FieldFit;

// The text of a multi-line box as the recipe and its commands see it, with
// CR LF line breaks. The editor itself cannot hold every text unchanged: it
// makes a line break of a lone CR or LF and of CR LF alike, so a text set into
// the box comes back exactly as it was set — lone CR or LF, no-break spaces,
// U+2028, the spaces that pad a stored field and bytes kept as lone surrogates
// included — as long as nobody has edited the box since. The box shows the
// text without that padding. Once edited, every line break the user sees (a
// new paragraph or a line separator) comes back as CR LF and every other
// character as it stands.
//
// The box takes no more than its field holds: what the user inserts past the
// field's width in bytes is left out, the last characters first.
//
// Laying out a long field costs milliseconds, and two of the three boxes stand
// on tab pages that are not shown: a text set into a box nobody sees is handed
// to the editor only when the box is shown.
class LongBoxText : public QObject {
public:
    LongBoxText(QPlainTextEdit& box, FieldFit& fit, int width);

    QString text() const;
    // A move shows the same record twice in a row: a text that stands in the
    // box already is kept.
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString editorText() const;
    void showSetText();
    void keepWithinWidth(int added);

    QPlainTextEdit& m_box;
    FieldFit& m_fit;
    int m_width;
    // The text last set, and what the editor made of it.
    QString m_set;
    QString m_shown;
    // The text last set waits for the box to be shown.
    bool m_waiting = false;
    // The program is putting a text into the editor, or cutting an insertion.
    bool m_changing = false;
};

}  // namespace brodelia

#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace brodelia {

// The text of a multi-line box as the recipe and its commands see it, with
// CR LF line breaks. The editor itself cannot hold every text unchanged: it
// makes a line break of a lone CR or LF and of CR LF alike, so a text set into
// the box comes back exactly as it was set — lone CR or LF, no-break spaces,
// U+2028 and bytes kept as lone surrogates included — as long as nobody has
// edited the box since. Once edited, every line break the user sees (a new
// paragraph or a line separator) comes back as CR LF and every other character
// as it stands.
//
// Laying out a long field costs milliseconds, and two of the three boxes stand
// on tab pages that are not shown: a text set into a box nobody sees is handed
// to the editor only when the box is shown.
class LongBoxText : public QObject {
public:
    explicit LongBoxText(QPlainTextEdit& box);

    QString text() const;
    // A move shows the same record twice in a row: a text that stands in the
    // box already is kept.
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString editorText() const;
    void showSetText();

    QPlainTextEdit& m_box;
    // The text last set, and what the editor made of it.
    QString m_set;
    QString m_shown;
    // The text last set waits for the box to be shown.
    bool m_waiting = false;
};

}  // namespace brodelia

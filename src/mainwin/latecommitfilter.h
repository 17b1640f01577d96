#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QWidget;

namespace brodelia {

// Keeps a composition of the input method in the box it was typed in when the
// focus moves on. When a box loses the focus with a composition open, Qt
// commits the composition into that box; ibus then commits the same text once
// more, late, and Qt hands it to the box that has the focus by then, so the
// text lands in both. This drops that second commit: the first input-method
// event another box of the window receives after the focus left a composing
// box, when it only commits exactly the composed text. Any other input-method
// event that carries text (a new composition starts with its preedit) ends
// the watch.
class LateCommitFilter : public QObject {
public:
    explicit LateCommitFilter(QWidget& window);
    ~LateCommitFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The screen is cleared with a composition open: ibus commits it late,
    // after the reset, into whichever box has the focus then (the one it was
    // typed in too), and that commit is dropped.
    void compositionDropped();

private:
    bool inputMethodEvent(QWidget& box, const QInputMethodEvent& event);
    void focusLeft(QWidget& box);

    QWidget& m_window;
    // The box the last composition was typed in, and its text.
    QPointer<QWidget> m_composedIn;
    QString m_composed;
    // The composition whose late second commit is still awaited, and its box;
    // none where the commit is dropped in any box.
    QPointer<QWidget> m_awaitedFrom;
    QString m_awaited;
};

}  // namespace brodelia

/*
 * Watches the whole application's events for input-method text and focus changes in one window.
 * The last preedit text is remembered with its box; when that box loses the focus, or the
 * composition is dropped, the text moves to the awaited state, where one matching commit is
 * swallowed.
 */
#include "latecommitfilter.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace brodelia {

LateCommitFilter::LateCommitFilter(QWidget& window) : QObject(&window), m_window(window) {
    qApp->installEventFilter(this);
}

LateCommitFilter::~LateCommitFilter() { qApp->removeEventFilter(this); }

bool LateCommitFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::InputMethod && event->type() != QEvent::FocusOut) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &m_window) return false;
    if (event->type() == QEvent::FocusOut) {
        focusLeft(*widget);
        return false;
    }
    return inputMethodEvent(*widget, *static_cast<QInputMethodEvent*>(event));
}

bool LateCommitFilter::inputMethodEvent(QWidget& box, const QInputMethodEvent& event) {
    // The input method empties the preedit of the box that gains the focus
    // before its late commit: that neither ends the watch nor counts.
    if (event.preeditString().isEmpty() && event.commitString().isEmpty()) return false;
    // With "たまご" awaited from one box, a bare commit of "たまご" in another box is dropped; in the
    // first box it passes. The comparison must come before the awaited text is cleared.
    const bool lateCommit = !m_awaited.isEmpty() && &box != m_awaitedFrom &&
                            event.preeditString().isEmpty() && event.replacementLength() == 0 &&
                            event.commitString() == m_awaited;
    m_awaited.clear();
    if (lateCommit) return true;
    if (!event.preeditString().isEmpty()) {
        m_composedIn = &box;
        m_composed = event.preeditString();
    }
    return false;
}

void LateCommitFilter::compositionDropped() {
    if (m_composed.isEmpty()) return;
    // A null box equals no receiver, so the commit is dropped wherever it arrives.
    m_awaitedFrom = nullptr;
    m_awaited = m_composed;
    m_composed.clear();
}

void LateCommitFilter::focusLeft(QWidget& box) {
    if (&box != m_composedIn || m_composed.isEmpty()) return;
    m_awaitedFrom = &box;
    m_awaited = m_composed;
    m_composed.clear();
}

}  // namespace brodelia

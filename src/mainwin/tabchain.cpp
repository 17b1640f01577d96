/*
 * Moves the keyboard focus through a fixed order of controls that can lie on different pages of a
 * tab container, wrapping at both ends and skipping disabled controls.
 */
#include "tabchain.h"

#include <QWidget>

#include "tabcontainer.h"

namespace brodelia {

TabChain::TabChain(std::span<QWidget* const> order, TabContainer& pages)
    : m_order(order), m_pages(pages) {}

// A control holds the focus itself or through its focus proxy (the tab
// container through its tab bar).
int TabChain::indexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        if (m_order[i] == widget || m_order[i]->focusProxy() == widget) return int(i);
    }
    return -1;
}

void TabChain::enterPage(int page) const {
    const QWidget* shown = m_pages.widget(page);
    // The first enabled control in chain order that lies inside the page gets the focus; if there
    // is none, the focus stays where it is.
    for (QWidget* control : m_order) {
        if (control->isEnabled() && shown->isAncestorOf(control)) {
            control->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

bool TabChain::move(const QWidget* from, bool forward) const {
    const int start = indexOf(from);
    if (start < 0) return false;
    const int count = int(m_order.size());
    // Going back is adding count - 1 modulo count, which avoids a negative index: with 5 controls,
    // 0 goes back to (0 + 4) % 5 = 4.
    const int step = forward ? 1 : count - 1;
    for (int i = (start + step) % count; i != start; i = (i + step) % count) {
        QWidget* next = m_order[std::size_t(i)];
        if (!next->isEnabled()) continue;
        // The page comes up first, so that the control is visible when it receives the focus.
        m_pages.showPageOf(*next);
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // No other control is enabled, so the focus stays; the result is still true, as false is kept
    // for a widget outside the chain.
    return true;
}

}  // namespace brodelia

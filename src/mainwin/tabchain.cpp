#include "tabchain.h"

#include <QTabWidget>
#include <QWidget>

namespace brodelia {

TabChain::TabChain(std::span<QWidget* const> order, QTabWidget& pages)
    : m_order(order), m_pages(pages) {}

// A control holds the focus itself or through its focus proxy (the tab
// container through its tab bar).
int TabChain::indexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        if (m_order[i] == widget || m_order[i]->focusProxy() == widget) return int(i);
    }
    return -1;
}

void TabChain::showPageOf(QWidget& widget) const {
    for (int page = 0; page < m_pages.count(); ++page) {
        if (m_pages.widget(page)->isAncestorOf(&widget)) {
            m_pages.setCurrentIndex(page);
            return;
        }
    }
}

bool TabChain::move(const QWidget* from, bool forward) const {
    const int start = indexOf(from);
    if (start < 0) return false;
    const int count = int(m_order.size());
    const int step = forward ? 1 : count - 1;
    for (int i = (start + step) % count; i != start; i = (i + step) % count) {
        QWidget* next = m_order[std::size_t(i)];
        if (!next->isEnabled()) continue;
        showPageOf(*next);
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return true;
}

}  // namespace brodelia

#pragma once

#include <span>

class QTabWidget;
class QWidget;

namespace brodelia {

// The order Tab and Shift+Tab move the focus in through the main window's
// boxes, lists and buttons, round and round. A control that stands on a page
// of the tab container that is not shown is not skipped: its page is shown
// first, then the control takes the focus.
class TabChain {
public:
    TabChain(std::span<QWidget* const> order, QTabWidget& pages);

    // Moves the focus from `from` to the next (or previous) enabled control of
    // the chain. Returns false, and moves nothing, when `from` is not in it.
    bool move(const QWidget* from, bool forward) const;

private:
    int indexOf(const QWidget* widget) const;
    void showPageOf(QWidget& widget) const;

    std::span<QWidget* const> m_order;
    QTabWidget& m_pages;
};

}  // namespace brodelia

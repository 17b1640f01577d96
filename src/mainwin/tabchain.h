#pragma once

#include <span>

class QWidget;

namespace brodelia {

class TabContainer;

// The order Tab and Shift+Tab move the focus in through the main window's
// boxes, lists and buttons, round and round. A control that stands on a page
// of the tab container that is not shown is not skipped: its page is shown
// first, then the control takes the focus.
class TabChain {
public:
    TabChain(std::span<QWidget* const> order, TabContainer& pages);

    // Moves the focus from `from` to the next (or previous) enabled control of
    // the chain. Returns false, and moves nothing, when `from` is not in it.
    bool move(const QWidget* from, bool forward) const;
    // The first enabled control of the chain that stands on `page` of the tab
    // container takes the focus: the box a click on the page's tab leads to.
    void enterPage(int page) const;

private:
    int indexOf(const QWidget* widget) const;

    std::span<QWidget* const> m_order;
    TabContainer& m_pages;
};

}  // namespace brodelia

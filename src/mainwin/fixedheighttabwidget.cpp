/*
 * Gives a tab widget a bar whose size hint keeps the style's width and replaces only the height.
 */
#include "fixedheighttabwidget.h"

#include <QTabBar>

namespace brodelia {
namespace {

class FixedHeightTabBar : public QTabBar {
public:
    explicit FixedHeightTabBar(int tabHeight) : m_tabHeight(tabHeight) {}

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), m_tabHeight};
    }

private:
    int m_tabHeight;
};

}  // namespace

FixedHeightTabWidget::FixedHeightTabWidget(int tabHeight, QWidget* parent) : QTabWidget(parent) {
    // The bar must be in place before the first page is added.
    setTabBar(new FixedHeightTabBar(tabHeight));
}

}  // namespace brodelia

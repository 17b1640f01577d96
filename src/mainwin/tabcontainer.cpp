#include "tabcontainer.h"

#include <QTabBar>

namespace brodelia {

namespace {

class FixedHeightTabBar : public QTabBar {
public:
    explicit FixedHeightTabBar(int height) : m_height(height) {}

protected:
    QSize tabSizeHint(int index) const override {
        return QSize(QTabBar::tabSizeHint(index).width(), m_height);
    }
    QSize minimumTabSizeHint(int index) const override {
        return QSize(QTabBar::minimumTabSizeHint(index).width(), m_height);
    }

private:
    int m_height;
};

}  // namespace

TabContainer::TabContainer(int tabHeight, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedHeightTabBar(tabHeight));
}

}  // namespace brodelia

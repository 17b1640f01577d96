#include "tabcontainer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace brodelia {

namespace {

class FixedHeightTabBar : public QTabBar {
public:
    FixedHeightTabBar(int height, TabContainer& container)
        : m_height(height), m_container(container) {}

protected:
    QSize tabSizeHint(int index) const override {
        return QSize(QTabBar::tabSizeHint(index).width(), m_height);
    }
    QSize minimumTabSizeHint(int index) const override {
        return QSize(QTabBar::minimumTabSizeHint(index).width(), m_height);
    }
    // The bar shows the clicked page on the press; the click is reported after.
    void mousePressEvent(QMouseEvent* event) override {
        const int page = tabAt(event->position().toPoint());
        QTabBar::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && page >= 0 && page == currentIndex()) {
            Q_EMIT m_container.tabClicked(page);
        }
    }

private:
    int m_height;
    TabContainer& m_container;
};

}  // namespace

TabContainer::TabContainer(int tabHeight, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedHeightTabBar(tabHeight, *this));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now) showPageOf(*now);
    });
}

void TabContainer::showPageOf(const QWidget& widget) {
    for (int page = 0; page < count(); ++page) {
        if (this->widget(page)->isAncestorOf(&widget)) {
            if (page != currentIndex()) setCurrentIndex(page);
            return;
        }
    }
}

// A page that is being hidden holding the focus asks its parents to move the
// focus on; the page change does that itself.
bool TabContainer::focusNextPrevChild(bool next) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused) && !focused->isVisible()) return true;
    return QTabWidget::focusNextPrevChild(next);
}

}  // namespace brodelia

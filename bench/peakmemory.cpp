#include "peakmemory.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace brodelia {

namespace {

// Notes whether the window it watches has had a paint event.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) { window.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

}  // namespace

// The window paints into its own backing store, as it does when a screen shows
// it. A grab would paint a second copy into a pixmap of the window's size and
// lay out its menus as well, which an open window does not do.
int PrintPeakAfterPaint(QWidget& window) {
    PaintWatch watch(window);
    QCoreApplication::processEvents();
    window.repaint();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return watch.painted ? 0 : 3;
}

}  // namespace brodelia

#include "peakmemory.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace brodelia {

int PrintPeakAfterPaint(QWidget& window) {
    QCoreApplication::processEvents();
    const QPixmap painted = window.grab();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return painted.isNull() ? 3 : 0;
}

}  // namespace brodelia

// brodelia_minimalwindow: the smallest Qt 6 window that shows Japanese text, one
// label, as the yardstick for the program's start and memory. Without arguments
// it opens and runs until it is ended; with --peak it paints on the offscreen
// platform and prints its peak resident memory in KiB, as brodelia_memprobe does.

#include <QApplication>
#include <QLabel>
#include <cstring>

#include "peakmemory.h"

int main(int argc, char** argv) {
    const bool peak = argc == 2 && std::strcmp(argv[1], "--peak") == 0;
    if (peak && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("レシピ帳"));
    label.setWindowTitle(QStringLiteral("Brodelia"));
    label.resize(320, 120);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    if (peak) return brodelia::PrintPeakAfterPaint(label);
    return app.exec();
}

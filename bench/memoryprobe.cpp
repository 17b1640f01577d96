// brodelia_memprobe FOLDER: opens the real main window on the "brodelia.dat" in
// FOLDER, lets it paint, and prints the peak resident memory of the process in
// KiB. The memory benchmark runs it once per table size, since a peak can only
// be read off a fresh process.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "common/messagebox.h"
#include "commonui/applicationsetup.h"
#include "commonui/modalrunner.h"
#include "mainwin/cookmainwindow.h"
#include "peakmemory.h"

namespace {

// A probe that meets a box has measured the wrong thing: it ends with an error.
class UnexpectedMessageBox : public brodelia::MessageBox {
public:
    brodelia::MessageAnswer ask(const QString& prompt, const QString&, brodelia::MessageButtons,
                                brodelia::MessageIcon) override {
        std::fprintf(stderr, "unexpected box: %s\n", prompt.toLocal8Bit().constData());
        std::_Exit(2);
    }
};

class NoModalRunner : public brodelia::ModalRunner {
public:
    int run(QDialog&) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: brodelia_memprobe FOLDER\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brodelia::PrepareApplication();

    UnexpectedMessageBox box;
    NoModalRunner runner;
    brodelia::CookMainWindow window(
        {.messageBox = box, .modalRunner = runner, .endProcess = [] {}});
    window.show();
    return brodelia::PrintPeakAfterPaint(window);
}

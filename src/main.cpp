#include <QApplication>

#include "common/fontsubstitutes.h"
#include "common/modalrunner.h"
#include "common/qtmessagebox.h"
#include "dialogs/endprocess.h"
#include "mainwin/cookmainwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brodelia::RegisterFontSubstitutes();

    brodelia::QtMessageBox messageBox;
    brodelia::ExecModalRunner modalRunner;
    brodelia::CookMainWindow window({.messageBox = messageBox,
                                     .modalRunner = modalRunner,
                                     .endProcess = [] { brodelia::EndProcessNow(); }});
    messageBox.setParent(&window);
    window.show();
    return app.exec();
}

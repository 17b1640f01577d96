// Renders the main window (each tab page, a recipe shown), the calculator, the
// About window, the exit confirmation, a message box and the help window to PNG files in the folder
// given as the last argument, set up as the program sets itself up: whatever style, platform theme
// or -style argument the environment asks for. The clock is masked, the one part that changes from
// one run to the next.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "calc/calcengine.h"
#include "calc/calcwindow.h"
#include "common/messagebox.h"
#include "commonui/applicationsetup.h"
#include "commonui/modalrunner.h"
#include "commonui/qtmessagebox.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "mainwin/cookmainwindow.h"
#include "store/databasefile.h"

namespace {

using namespace brodelia;

class SilentMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString&, const QString&, MessageButtons buttons,
                      MessageIcon) override {
        return DefaultAnswer(buttons);
    }
};

class ClosingModalRunner : public ModalRunner {
public:
    int run(QDialog&) override { return 0; }
};

void WriteSampleDatabase(MessageBox& box) {
    RecipeStore store;
    store.recipeCount = 1;
    store.table.storeField(1, RecipeField::Name, u"鶏肉と大根の煮物");
    store.table.storeField(1, RecipeField::Genre, u"和食");
    store.table.storeField(1, RecipeField::Calories, u"320");
    store.table.storeField(1, RecipeField::ExchangeUnits, u"4.0");
    store.table.storeField(1, RecipeField::Salt, u"2.1");
    store.table.storeField(1, RecipeField::Ingredients, u"鶏もも肉　２枚\r\n大根　１／２本");
    store.table.storeField(1, RecipeField::Method, u"大根は下ゆでする。\r\n弱火で２０分煮る。");
    store.table.storeField(1, RecipeField::Memo, u"一晩おくと味がしみます。");
    SaveDatabase(store, QStringLiteral("brodelia.dat"), box);
}

void Settle() {
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The window's picture with the clock panel painted over.
QImage MaskedMainWindow(CookMainWindow& window) {
    QImage image = window.grab().toImage();
    const auto* clock = window.findChild<QLabel*>(QStringLiteral("pnlTime"));
    const QRect place(clock->mapTo(&window, QPoint(0, 0)), clock->size());
    // The painter draws in the window's coordinates at any scale factor.
    QPainter painter(&image);
    painter.fillRect(place, Qt::black);
    return image;
}

bool SaveMessageBox(const QDir& folder) {
    bool saved = false;
    QTimer::singleShot(100, [&saved, &folder] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        saved = Save(shown->grab().toImage(), folder, QStringLiteral("message.png"));
        static_cast<QMessageBox*>(shown)->buttons().front()->click();
    });
    QtMessageBox box;
    box.ask(QStringLiteral("brodelia File 'brodelia.dat' cannot write."),
            QStringLiteral("Write ERROR"), MessageButtons::AbortRetryIgnore, MessageIcon::None);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [Qt options] <output folder>\n", argv[0]);
        return 2;
    }
    PrepareApplication();
    // The text cursor stays drawn, so the moment of a picture does not show.
    QApplication::setCursorFlashTime(0);
    QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    folder.makeAbsolute();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 1;

    SilentMessageBox box;
    ClosingModalRunner runner;
    WriteSampleDatabase(box);
    CookMainWindow window({.messageBox = box,
                           .modalRunner = runner,
                           .endProcess = [] {},
                           .programFolder = QString::fromUtf8(BRODELIA_HELP_FOLDER)});
    window.show();
    Settle();
    bool saved = true;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saved =
            Save(MaskedMainWindow(window), folder, QStringLiteral("main-%1.png").arg(i)) && saved;
    }
    {
        CalcEngine engine;
        CalcWindow calc(engine, window, box, &window);
        saved = Save(calc.grab().toImage(), folder, QStringLiteral("calculator.png")) && saved;
    }
    {
        AboutDialog about(&window);
        saved = Save(about.grab().toImage(), folder, QStringLiteral("about.png")) && saved;
        ConfirmDialog confirm([] {}, &window);
        saved = Save(confirm.grab().toImage(), folder, QStringLiteral("confirm.png")) && saved;
    }
    saved = SaveMessageBox(folder) && saved;
    window.openHelp();
    Settle();
    saved =
        Save(window.helpWindow()->grab().toImage(), folder, QStringLiteral("help.png")) && saved;
    return saved ? 0 : 1;
}

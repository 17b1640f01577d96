// Renders the program's windows to PNG files in the folder given as the last
// argument: the main window empty and with a recipe shown (on each tab page),
// the help window, the calculator with a result on its display, the About
// window, the exit confirmation and the write-error box. With --dark first, the
// desktop has a dark theme, as a dark desktop's platform theme sets it; run
// under QT_SCALE_FACTOR, the pictures show that scale.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "calc/calcengine.h"
#include "calc/calcwindow.h"
#include "common/messagebox.h"
#include "commonui/applicationsetup.h"
#include "commonui/modalrunner.h"
#include "commonui/qtmessagebox.h"
#include "darkdesktop.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "mainwin/cookmainwindow.h"
#include "store/databasefile.h"
#include "store/databasemessages.h"

namespace {

using namespace brodelia;

// Answers every box with its first button, without showing anything.
class SilentMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString&, const QString&, MessageButtons buttons,
                      MessageIcon) override {
        return DefaultAnswer(buttons);
    }
};

// Closes every dialog at once instead of waiting for the user.
class ClosingModalRunner : public ModalRunner {
public:
    int run(QDialog&) override { return 0; }
};

// The database file with one sample recipe, in the current directory.
void WriteSampleDatabase(MessageBox& box) {
    RecipeStore store;
    store.recipeCount = 1;
    store.table.storeField(1, RecipeField::Name, u"鶏肉と大根の煮物");
    store.table.storeField(1, RecipeField::Genre, u"和食");
    store.table.storeField(1, RecipeField::Calories, u"320");
    store.table.storeField(1, RecipeField::ExchangeUnits, u"4.0");
    store.table.storeField(1, RecipeField::Salt, u"2.1");
    store.table.storeField(1, RecipeField::Ingredients,
                           u"鶏もも肉　２枚\r\n大根　１／２本\r\nしょうゆ　大さじ４\r\n"
                           u"みりん　大さじ３\r\nだし汁　３カップ");
    store.table.storeField(1, RecipeField::Method,
                           u"大根は２センチの厚さの半月切りにし、下ゆでする。\r\n"
                           u"鶏肉はひと口大に切る。\r\n鍋にだし汁と調味料を煮立て、"
                           u"大根と鶏肉を入れて弱火で２０分煮る。");
    store.table.storeField(1, RecipeField::Memo,
                           u"一晩おくと大根に味がしみて、いっそう美味しくなります。");
    SaveDatabase(store, QStringLiteral("brodelia.dat"), box);
}

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool SaveMainWindow(CookMainWindow& window, const QDir& folder, const QString& prefix) {
    window.show();
    // Long enough for the clock's first ticks.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    const char* pages[] = {"ingredients", "method", "memo", "keywords"};
    const int opening = tabs->currentIndex();
    bool saved = Save(window, folder, prefix + QStringLiteral(".png"));
    for (int i = 0; i < tabs->count(); ++i) {
        if (i == opening) continue;
        tabs->setCurrentIndex(i);
        saved = Save(window, folder,
                     prefix + u'-' + QString::fromLatin1(pages[i]) + QStringLiteral(".png")) &&
                saved;
    }
    tabs->setCurrentIndex(opening);
    window.hide();
    return saved;
}

// The calculator after 1 2 + 3 =, its buttons clicked as a user would.
bool SaveCalculator(CookMainWindow& window, MessageBox& box, const QDir& folder) {
    CalcEngine engine;
    CalcWindow calc(engine, window, box, &window);
    for (const char* name : {"Number(1)", "Number(2)", "Operator(1)", "Number(3)", "Operator(4)"}) {
        calc.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    return Save(calc, folder, QStringLiteral("calculator.png"));
}

// The real write-error box over `window`, taken once it is up and then closed.
bool SaveWriteErrorBox(CookMainWindow& window, const QDir& folder) {
    window.show();
    window.activateWindow();
    bool saved = false;
    QTimer::singleShot(100, [&saved, &folder] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        saved = Save(*shown, folder, QStringLiteral("write-error.png"));
        static_cast<QMessageBox*>(shown)->buttons().front()->click();
    });
    QtMessageBox box;
    box.ask(WriteErrorPrompt(QStringLiteral("brodelia.dat")), kWriteErrorTitle,
            MessageButtons::AbortRetryIgnore, MessageIcon::None);
    window.hide();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool dark = argc == 3 && QByteArray(argv[1]) == "--dark";
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: %s [--dark] <output folder>\n", argv[0]);
        return 2;
    }
    PrepareApplication();
    // The dark desktop the tests check against, for as long as the pictures take.
    std::optional<test::DarkDesktop> darkDesktop;
    if (dark) darkDesktop.emplace();
    QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[argc - 1]);
        return 1;
    }
    folder.makeAbsolute();

    // The windows read and write their files in the current directory: use a
    // scratch one, so no real recipe collection is touched.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 1;
    SilentMessageBox box;
    ClosingModalRunner runner;
    const CookMainServices services{.messageBox = box, .modalRunner = runner, .endProcess = [] {}};

    bool saved = true;
    {
        CookMainWindow empty(services);
        saved = SaveMainWindow(empty, folder, QStringLiteral("mainwindow-empty")) && saved;
    }
    WriteSampleDatabase(box);
    CookMainWindow window(services);
    saved = SaveMainWindow(window, folder, QStringLiteral("mainwindow-recipe")) && saved;

    window.openHelp();
    saved = Save(*window.helpWindow(), folder, QStringLiteral("help.png")) && saved;
    window.quitHelp();

    saved = SaveCalculator(window, box, folder) && saved;

    AboutDialog about(&window);
    saved = Save(about, folder, QStringLiteral("about.png")) && saved;
    ConfirmDialog confirm([] {}, &window);
    saved = Save(confirm, folder, QStringLiteral("confirm.png")) && saved;
    saved = SaveWriteErrorBox(window, folder) && saved;
    return saved ? 0 : 1;
}

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>

#include "cli/clitexts.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/language.h"
#include "commonui/applicationsetup.h"
#include "commonui/modalrunner.h"
#include "commonui/qtmessagebox.h"
#include "dialogs/endprocess.h"
#include "mainwin/cookmainwindow.h"
#include "mainwin/helpfilepath.h"
#include "mainwin/windowraiser.h"
#include "store/collectionfolder.h"
#include "store/databasefilenames.h"
#include "store/databasepreload.h"
#include "store/folderlock.h"
#include "textfile/recipetextfile.h"

namespace {

// `brodelia --help-file` prints where the program looks for its help file and
// ends, with 0 when the file is there: an installation can be checked without
// opening a window or touching the recipes in the working directory.
int PrintHelpFilePath(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString path = brodelia::HelpFilePathIn(QCoreApplication::applicationDirPath());
    std::printf("%s\n", path.toLocal8Bit().constData());
    return QFileInfo(path).isFile() ? 0 : 1;
}

// Qt's accessibility bridge connects to the D-Bus session bus when the window
// makes its first label, and waits for it; where no session bus runs yet (a
// bare X session), that first starts dbus-launch. The connection is asked for
// on a thread of its own as soon as Qt has started, so the window is built
// meanwhile and finds it made.
std::future<void> ConnectSessionBusAhead() {
    return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
}

// The desktop entry starts the program with this option: the collection then
// lives in the user's data folder, not wherever the launcher happens to run.
constexpr const char* kFromMenuOption = "--from-menu";

// Takes the menu's option off the arguments and moves into the menu start's
// folder; a folder that cannot be made leaves the program where it started.
void EnterFolderOfMenuStart(int& argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kFromMenuOption) != 0) return;
    for (int i = 1; i < argc; ++i) argv[i] = argv[i + 1];
    --argc;
    if (!brodelia::EnterMenuStartFolder()) {
        brodelia::cli::PrintError(
            QStringLiteral("brodelia: ") +
            brodelia::cli::Local(brodelia::cli::texts::kFolderNotMade).arg(QDir::currentPath()));
    }
}

// A second start in a folder whose recipes are open: the open window comes
// to the front and this one ends. Where it cannot be reached, or the lock was
// refused for another reason, the box says why.
int FindRunningWindow(brodelia::MessageBox& box, const brodelia::FolderLock::Taken& refused) {
    if (refused.refusal == brodelia::FolderLock::Refusal::InUse &&
        brodelia::RaiseRunningWindow(QDir::currentPath())) {
        brodelia::cli::PrintError(
            QStringLiteral("brodelia: ") +
            brodelia::cli::Local(brodelia::cli::texts::kBroughtToFront).arg(QDir::currentPath()));
        return 0;
    }
    brodelia::ReportLockRefused(box, refused);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help-file") == 0) return PrintHelpFilePath(argc, argv);
    EnterFolderOfMenuStart(argc, argv);
    if (const std::optional<int> status = brodelia::cli::RunCommandLine(argc, argv)) return *status;

    const brodelia::FolderLock::Taken folderLock = brodelia::LockWorkingFolder(
        {brodelia::kDatabaseFile, brodelia::kExitCopyFile, brodelia::kRecipeTextFileName});
    QApplication app(argc, argv);
    if (const std::optional<int> status =
            brodelia::cli::RejectWindowArguments(QCoreApplication::arguments())) {
        return *status;
    }
    const std::future<void> sessionBus = ConnectSessionBusAhead();
    brodelia::PrepareApplication();

    brodelia::QtMessageBox messageBox;
    if (!folderLock.lock) return FindRunningWindow(messageBox, folderLock);
    // The recipes are read and decoded on a thread of their own while the
    // window is built. Not earlier: beside Qt's own start, which maps its
    // libraries and plugins, the read slowed the main thread by more than it
    // saved.
    brodelia::DatabasePreload preload(brodelia::kDatabaseFile);
    brodelia::ExecModalRunner modalRunner;
    brodelia::CookMainWindow window({.messageBox = messageBox,
                                     .modalRunner = modalRunner,
                                     .endProcess = [] { brodelia::EndProcessNow(); },
                                     .preload = &preload});
    window.show();
    const brodelia::RunningWindowServer runningWindow(QDir::currentPath(), window);
    return app.exec();
}

// A second start of the program in a folder whose recipes are open: the real
// program started as a second process finds the open window and brings it to
// the front, and where the collection lives when started from the menu.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include "mainwin/windowraiser.h"
#include "mainwinfixture.h"
#include "store/collectionfolder.h"
#include "store/folderlock.h"

namespace brodelia::test {
namespace {

// Checks how a start of the program settles on a folder and what it does when that folder is
// already in use. The first test plays the running program itself, holding the folder lock and the
// listening server in the test process while the real executable starts beside it. The tests after
// it take the parts singly: the raise request, the socket name both processes must agree on, and
// the choice of the menu's folder. The last two run the executable with --from-menu in an altered
// environment, so that the folders it uses lie inside a temporary home.
class SecondStartTest : public MainWindowTest {};

TEST_F(SecondStartTest, BringsTheOpenWindowToTheFrontAndEnds) {
    // Held to the end of the test, so the second process finds the folder taken.
    const std::unique_ptr<FolderLock> lock = FolderLock::tryAcquire(dir.path());
    ASSERT_TRUE(lock);
    open();
    messages.clear();
    const RunningWindowServer server(dir.path(), *window);
    ASSERT_TRUE(server.isListening());
    // Another window takes the activation first; otherwise the recipe window could be active
    // already and the last check would prove nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&other] { return QApplication::activeWindow() == &other; }));

    QProcess second;
    second.setWorkingDirectory(dir.path());
    second.start(QStringLiteral(BRODELIA_PROGRAM), {});
    // The wait keeps this process's event loop turning, which the server needs to answer the
    // second process. A blocking waitForFinished would leave that request unanswered.
    ASSERT_TRUE(
        QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 120000));

    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral("brought to the front")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    EXPECT_TRUE(messages.shown().empty());
}

TEST(RaiseRunningWindow, SaysNoAtOnceWhereNoWindowListens) {
    TempWorkDir folder;
    EXPECT_FALSE(RaiseRunningWindow(folder.path()));
}

TEST(RunningWindowSocketName, IsTheSameForEveryNameOfTheFolder) {
    TempWorkDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("recipes")));
    // The link and the path through ".." both lead to one folder, so the name has to come from the
    // resolved folder, not from the path as written. The parent folder must still give another
    // name.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("recipes")),
                            folder.filePath(QStringLiteral("link"))));
    const QString name = RunningWindowSocketName(folder.filePath(QStringLiteral("recipes")));
    EXPECT_EQ(RunningWindowSocketName(folder.filePath(QStringLiteral("link"))), name);
    EXPECT_EQ(RunningWindowSocketName(folder.filePath(QStringLiteral("recipes/../recipes"))), name);
    EXPECT_NE(RunningWindowSocketName(folder.path()), name);
}

TEST(MenuStartFolder, IsTheDataFolderUnlessTheHomeFolderHoldsRecipes) {
    TempWorkDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    EXPECT_EQ(MenuStartFolder(home.path(), data), data + QStringLiteral("/brodelia"));
    // An empty data path stands for an unset XDG_DATA_HOME and falls back to .local/share under
    // the home folder.
    EXPECT_EQ(MenuStartFolder(home.path(), QString()),
              home.path() + QStringLiteral("/.local/share/brodelia"));
    EXPECT_EQ(MenuStartFolder(home.path(), QStringLiteral("relative/data")),
              home.path() + QStringLiteral("/.local/share/brodelia"))
        << "a relative XDG_DATA_HOME is ignored, as the base directory rules say";
    // The file starts with a two-byte record count, so two zero bytes make a collection of no
    // recipes. Its mere presence turns the answer from the data folder to the home folder, with
    // the same arguments as in the first check.
    home.write(QStringLiteral("brodelia.dat"), QByteArray(2, '\0'));
    EXPECT_EQ(MenuStartFolder(home.path(), data), home.path());
}

// The desktop entry's option: the program works in the data folder, made on
// first use, whatever folder the menu started it from. The check command
// shows where it worked: it finds the collection there, and none where it
// was started.
TEST(MenuStart, WorksInTheDataFolder) {
    TempWorkDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/brodelia"))));
    // The collection must lie only here: one in the home folder itself would make that the chosen
    // folder.
    home.write(QStringLiteral("data/brodelia/brodelia.dat"), QByteArray(2, '\0'));
    QProcess program;
    // Starting from the system environment keeps the other variables the program needs to run;
    // only the two that choose the folder are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(BRODELIA_PROGRAM),
                  {QStringLiteral("--from-menu"), QStringLiteral("check")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
}

TEST(MenuStart, MakesTheDataFolderOnFirstUse) {
    TempWorkDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // A value inherited from the session would point the program outside the temporary home.
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BRODELIA_PROGRAM),
                  {QStringLiteral("--from-menu"), QStringLiteral("check")});
    ASSERT_TRUE(program.waitForFinished(30000));
    // Only the folder is checked, not the exit code, because the new folder holds no collection
    // yet.
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral(".local/share/brodelia"))).isDir());
}

}  // namespace
}  // namespace brodelia::test

// Help, About, the exit command and the closing step that writes the exit copy.

#include <QDir>
#include <QFile>
#include <QTextBrowser>

#include "filefaults.h"
#include "mainwin/helpwindow.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Follows the main window through help, About, the clear commands and its two ways out: closing
// it, which first writes brodback.dat, and the exit command, which asks in a dialog and ends the
// program without that copy. SetUp only writes the two-recipe database; the tests open the window
// themselves, since some must first put a help file, a link or a directory in the folder. Answers
// are queued before the action that brings up the dialog or box, because that action returns only
// after it has been dealt with. The end of the process is counted in endProcessCalls, so the test
// can go on.
class LifecycleTest : public MainWindowTest {
protected:
    void SetUp() override { WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(2)); }
    // The context-1 anchor is the topic the help window is expected to open at, and the text is
    // written as UTF-8 to agree with the charset the page declares.
    void writeHelpFile() {
        dir.write(QStringLiteral("brodelia.hlp"),
                  u"<html><head><meta charset=\"utf-8\"></head><body><p>目次</p>"
                  u"<a name=\"context-1\"></a><h1>Brodelia の使い方</h1><p>レシピを登録します。</p>"
                  u"</body></html>"_qs.toUtf8());
    }
    // A help window that does not exist and one that is merely hidden both count as not shown.
    bool helpShown() const { return window->helpWindow() && window->helpWindow()->isVisible(); }
};

TEST_F(LifecycleTest, ClosingByTheFrameWritesTheExitCopy) {
    open();
    // close returns false when the window refuses the close event, which is how the tests below
    // see that it stayed open.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(dir.exists(QStringLiteral("brodback.dat")));
    EXPECT_EQ(dir.read(QStringLiteral("brodback.dat")), dir.read(QStringLiteral("brodelia.dat")));
}

TEST_F(LifecycleTest, AbortInTheExitCopysWriteErrorKeepsTheWindowOpen) {
    // On Linux /dev/full can be opened but fails each write as if the disk were full, so the error
    // comes from writing and not from opening.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/full"), dir.filePath(QStringLiteral("brodback.dat"))));
    open();
    // Drops whatever opening may have reported, so entry 0 below belongs to closing.
    messages.clear();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown()[0].prompt,
              QStringLiteral("brodelia File 'brodback.dat' cannot write."));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Write ERROR"));
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::AbortRetryIgnore);

    // Closing again tries again; the exit command still ends the program.
    messages.clear();
    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages.shown().size(), 1u);
    dialogs.then(ClickButton("cmdOK"));
    pick("mnuQQ");
    EXPECT_EQ(endProcessCalls, 1);
}

TEST_F(LifecycleTest, IgnoringEveryWriteErrorLetsTheWindowClose) {
    open();
    messages.clear();
    // Set up after open, so only the closing step meets the limit of no bytes at all.
    FileSizeLimit fullDisk(0);
    // More answers than closing asks for, so the number of boxes is settled by the window and not
    // by the queue.
    for (int i = 0; i < 10; ++i) messages.answer(MessageAnswer::Ignore);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // the count, the two records and the close, which has a count to settle;
    // then the notice that the exit copy was left as it was
    ASSERT_EQ(messages.shown().size(), 5u);
    EXPECT_TRUE(messages.shown().back().prompt.startsWith(
        QStringLiteral("'brodback.dat' は書き換えず、保存の前のまま残しました。")));
}

// With no exit copy to open there is nothing a later step could write: one
// box, and Ignore, like Abort, keeps the window open.
TEST_F(LifecycleTest, AnExitCopyThatCannotBeOpenedAsksOnceAndKeepsTheWindowOpen) {
    // A directory under the copy's name cannot be opened for writing, whatever rights the test
    // runs with.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("brodback.dat")));
    open();
    messages.clear();
    messages.answer(MessageAnswer::Ignore);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(LifecycleTest, ExitAnsweredOkEndsAtOnceWithoutTheExitCopy) {
    for (const char* how : {"menu", "toolbar"}) {
        TempWorkDir caseDir;
        open();
        dialogs.then(ClickButton("cmdOK"));
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        if (how == std::string("menu"))
            pick("mnuQQ");
        else
            clickToolbar(u"end"_qs);
        EXPECT_EQ(endProcessCalls, 1) << how;
        EXPECT_FALSE(dir.exists(QStringLiteral("brodback.dat")));
        EXPECT_FALSE(caseDir.exists(QStringLiteral("brodback.dat")));
        EXPECT_EQ(dialogs.shown().back(), QStringLiteral("frmConfirm"));
        // The counter carries over between rounds; without the reset the toolbar round would find
        // 2.
        endProcessCalls = 0;
    }
}

TEST_F(LifecycleTest, ExitAnsweredCancelKeepsRunningAndClosesHelp) {
    writeHelpFile();
    open();
    pick("mnuHH");
    ASSERT_TRUE(helpShown());
    dialogs.then(ClickButton("cmdCancel"));
    clickToolbar(u"end"_qs);
    EXPECT_EQ(endProcessCalls, 0);
    EXPECT_FALSE(helpShown());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(dir.exists(QStringLiteral("brodback.dat")));
}

TEST_F(LifecycleTest, HelpOpensTheHelpFileAtTheFirstTopic) {
    writeHelpFile();
    open();
    clickToolbar(u"help"_qs);
    ASSERT_TRUE(helpShown());
    QTextBrowser& browser = window->helpWindow()->browser();
    // The fragment is the part of the address after #, so the topic and the file are checked
    // separately.
    EXPECT_EQ(browser.source().fragment(), QStringLiteral("context-1"));
    EXPECT_EQ(browser.source().toLocalFile(), dir.filePath(QStringLiteral("brodelia.hlp")));
    EXPECT_TRUE(browser.toPlainText().contains(u"レシピを登録します。"));
    EXPECT_FALSE(window->helpWindow()->isModal());
    // As a child of the main window, the help window is destroyed along with it.
    EXPECT_EQ(window->helpWindow()->parentWidget(), window.get());
}

TEST_F(LifecycleTest, AMissingHelpFileIsReportedInTheHelpWindow) {
    open();
    pick("mnuHH");
    ASSERT_TRUE(helpShown());
    const QString path = dir.filePath(QStringLiteral("brodelia.hlp"));
    EXPECT_EQ(window->helpWindow()->browser().toPlainText(),
              u"ヘルプファイル '"_qs + path + u"' を開けません。"_qs);
    // The failure is told in the help page itself, with no message box on top.
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LifecycleTest, HelpFilePathHasOneSeparatorWhenTheProgramFolderIsTheRoot) {
    // The root folder already ends in its separator, so simply joining folder, slash and name
    // would give //brodelia.hlp.
    openWithProgramFolder(QStringLiteral("/"));
    EXPECT_EQ(window->helpFilePath(), QStringLiteral("/brodelia.hlp"));
}

TEST_F(LifecycleTest, AboutOpensModallyFromTheMenuAndTheToolbar) {
    open();
    pick("mnuFA");
    clickToolbar(u"about"_qs);
    EXPECT_EQ(dialogs.shown(), (QStringList{u"frmAbout"_qs, u"frmAbout"_qs}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LifecycleTest, BothClearItemsAndTheClearButtonRunClearScreen) {
    open();
    // The first two are menu items and the last is a toolbar key, hence the two ways of triggering
    // them.
    for (const char* how : {"mnuRC", "mnuKC", "clear"}) {
        type(ScreenBox::Name, QStringLiteral("typed"));
        // Moves onto a recipe first. After the first round the counter already stands at 0000, and
        // without this step later rounds could not show that the clear reset it.
        clickNext();
        if (how == std::string("clear"))
            clickToolbar(u"clear"_qs);
        else
            pick(how);
        EXPECT_TRUE(box(ScreenBox::Name).isEmpty()) << how;
        EXPECT_EQ(counter(), QStringLiteral("[0000/0002]")) << how;
    }
}

TEST_F(LifecycleTest, AToolbarKeyMatchingNoButtonDoesNothing) {
    open();
    // Keys must match exactly: another case, a trailing space, an unknown key and an empty one are
    // all passed over, leaving the window on the first recipe as open left it.
    for (const char* key : {"Clear", "clear ", "i1", ""})
        window->dispatchToolbarKey(QString::fromLatin1(key));
    EXPECT_EQ(counter(), QStringLiteral("[0001/0002]"));
    EXPECT_FALSE(box(ScreenBox::Name).isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

}  // namespace
}  // namespace brodelia::test

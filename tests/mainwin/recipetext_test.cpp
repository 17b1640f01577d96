// The recipe text file through the real window: the export of what the screen
// shows, the program's viewer of "cooking.txt" and its printing, the delete command, and a file
// that cannot be written.

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "mainwin/recipetextwindow.h"
#include "mainwinfixture.h"
#include "pdfprinting.h"
#include "plaincp932.h"

namespace brodelia::test {
namespace {

const QString kTextFile = QStringLiteral("cooking.txt");

QString Stars(int count) { return QString(count, u'*'); }

class RecipeTextTest : public MainWindowTest {
protected:
    // The lines of the text file, decoded from code page 932 by iconv; each line
    // must end with CR LF.
    QStringList fileLines() const {
        const QString text = fuzz::PlainCp932Decoder().decode(dir.read(kTextFile));
        EXPECT_TRUE(text.endsWith(u"\r\n"_qs));
        QStringList lines = text.split(u"\r\n"_qs);
        // Splitting at the final CR LF leaves an empty piece behind it that is not a line. Without
        // this every count would be one too high; an empty file gives an empty list.
        lines.removeLast();
        return lines;
    }
    void exportByMenu() { pick("mnuFT"); }
};

TEST_F(RecipeTextTest, ARecipeTypedIntoTheClearedScreenIsExportedAndItsShortBoxesTrimmed) {
    WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(2));
    open();
    pick("mnuRC");
    type(ScreenBox::Name, QStringLiteral("  肉じゃが "));
    type(ScreenBox::Genre, QStringLiteral(" 和食"));
    type(ScreenBox::Calories, QStringLiteral("280 "));
    type(ScreenBox::Salt, QStringLiteral("2.1"));
    type(ScreenBox::Units, QStringLiteral(" 3.5  "));
    type(ScreenBox::CaloriesLowest, QStringLiteral(" 100 "));
    type(ScreenBox::Ingredients, QStringLiteral("じゃがいも　4個\r\n牛肉　200g"));
    type(ScreenBox::Method, QStringLiteral("材料を鍋で煮る。"));
    type(ScreenBox::Memo, QStringLiteral("冷めても美味しい。 "));
    messages.clear();
    exportByMenu();

    EXPECT_TRUE(messages.shown().empty());
    // Each side of the title gets 37 stars less the length of the name: 33 for these four
    // characters. In code page 932 they take two bytes each, so 33 + 1 + 8 + 1 + 33 makes 76, the
    // width of the closing line. The short fields appear trimmed, while the memo keeps its
    // trailing blank.
    const QStringList expected = {
        Stars(33) + u" 肉じゃが "_qs + Stars(33),
        QStringLiteral("材　  料(4人分)："),
        QStringLiteral("じゃがいも　4個"),
        QStringLiteral("牛肉　200g"),
        QStringLiteral("作 り 方："),
        QStringLiteral("材料を鍋で煮る。"),
        QString(),
        QStringLiteral("一口メモ：冷めても美味しい。 "),
        QStringLiteral("ジャンル：和食料理"),
        QStringLiteral("食品交換単位：3.5単位"),
        QStringLiteral("熱量／塩分：280(kcal) / 2.1(g)"),
        Stars(76),
        QString(),
    };
    EXPECT_EQ(fileLines(), expected);
    EXPECT_EQ(dir.read(kTextFile).indexOf("\r\n"), 76) << "the title line is as wide as the last";

    // The export trims the short boxes on the screen too, not only in the file. The range box and
    // the memo keep their blanks.
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("肉じゃが"));
    EXPECT_EQ(box(ScreenBox::Genre), QStringLiteral("和食"));
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("280"));
    EXPECT_EQ(box(ScreenBox::Salt), QStringLiteral("2.1"));
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("3.5"));
    EXPECT_EQ(box(ScreenBox::CaloriesLowest), QStringLiteral(" 100 "));
    EXPECT_EQ(box(ScreenBox::Memo), QStringLiteral("冷めても美味しい。 "));
    EXPECT_EQ(window->store().recipeCount, 2) << "the export registers nothing";
}

TEST_F(RecipeTextTest, ARecipeShownFromTheTableKeepsItsLongFieldsTrailingSpaces) {
    WriteDatabase(QStringLiteral("brodelia.dat"), {{.name = u"Curry"_qs,
                                                    .genre = u"Indian"_qs,
                                                    .calories = u"640"_qs,
                                                    .salt = u"3.2"_qs,
                                                    .units = u"8.0"_qs,
                                                    .ingredients = u"Rice\r\nBeef"_qs,
                                                    .method = u"Simmer"_qs,
                                                    .memo = u"Hot"_qs}});
    open();
    messages.clear();
    clickToolbar(u"fileout"_qs);

    EXPECT_TRUE(messages.shown().empty());
    // Fields loaded from the table are padded, and in the long ones the padding reaches the file.
    // "Rice", CR LF and "Beef" use 10 of 400 characters, so 390 blanks follow "Beef"; likewise
    // 1594 follow the method and 197 the memo.
    const QStringList expected = {
        Stars(32) + u" Curry "_qs + Stars(32),
        QStringLiteral("材　  料(4人分)："),
        QStringLiteral("Rice"),
        u"Beef"_qs + QString(400 - 10, u' '),
        QStringLiteral("作 り 方："),
        u"Simmer"_qs + QString(1600 - 6, u' '),
        QString(),
        u"一口メモ：Hot"_qs + QString(200 - 3, u' '),
        QStringLiteral("ジャンル：Indian料理"),
        QStringLiteral("食品交換単位：8.0単位"),
        QStringLiteral("熱量／塩分：640(kcal) / 3.2(g)"),
        Stars(76),
        QString(),
    };
    EXPECT_EQ(fileLines(), expected);
    // The table's padding is gone from the short boxes after the export, but the memo still has
    // its full 200 characters.
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("Curry"));
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("640"));
    EXPECT_EQ(box(ScreenBox::Memo).size(), 200);
}

TEST_F(RecipeTextTest, TwoExportsAppendTwoBlocksAndTheDeleteCommandStartsAnew) {
    open();
    messages.clear();
    type(ScreenBox::Name, QStringLiteral("First"));
    exportByMenu();
    type(ScreenBox::Name, QStringLiteral("Second"));
    exportByMenu();
    // A block of one-line texts is twelve lines long.
    ASSERT_EQ(fileLines().size(), 2 * 12);
    EXPECT_EQ(fileLines().at(12), Stars(31) + u" Second "_qs + Stars(31));

    pick("mnuFK");
    EXPECT_FALSE(dir.exists(kTextFile));
    // The menu item has already removed the file, so the toolbar's delete finds none.
    clickToolbar(u"kill"_qs);
    EXPECT_TRUE(messages.shown().empty()) << "deleting a missing file says nothing";

    type(ScreenBox::Name, QStringLiteral("Third"));
    exportByMenu();
    // Twelve lines again, and not 36, show that nothing of the two deleted blocks came back.
    ASSERT_EQ(fileLines().size(), 12);
    EXPECT_EQ(fileLines().front(), Stars(32) + u" Third "_qs + Stars(32));
}

TEST_F(RecipeTextTest, TheOpenCommandShowsTheFileInTheProgramsViewer) {
    open();
    type(ScreenBox::Name, QString::fromUtf16(u"肉じゃが"));
    exportByMenu();
    // Kept to show later that opening the file in the viewer leaves its bytes alone.
    const QByteArray onDisk = dir.read(kTextFile);
    messages.clear();

    pick("mnuFO");
    RecipeTextWindow* viewer = window->recipeTextWindow();
    ASSERT_NE(viewer, nullptr);
    // qWaitForWindowActive takes a window owned by an active one for active.
    ASSERT_TRUE(QTest::qWaitFor([viewer] { return QApplication::activeWindow() == viewer; }));
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(QApplication::focusWidget(), &viewer->textView());
    const QString shown = viewer->textView().toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromUtf16(u" 肉じゃが "))) << shown.toStdString();
    for (const QString& line : shown.split(u'\n')) EXPECT_FALSE(line.endsWith(u' '));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(dir.read(kTextFile), onDisk) << "the viewer does not change the file";

    // The toolbar's button raises the same window, with the file as it is now.
    exportByMenu();
    clickToolbar(u"fileopen"_qs);
    EXPECT_EQ(window->recipeTextWindow(), viewer);
    // The name stands between blanks once in each block, in the title line. Two hits mean that the
    // viewer, already open, has read the file again after the second export.
    EXPECT_EQ(viewer->textView().toPlainText().count(QString::fromUtf16(u" 肉じゃが ")), 2);

    // Closing hides the viewer alone; the main window must stay visible.
    QTest::mouseClick(viewer->findChild<QPushButton*>(u"RecipeTextClose"_qs), Qt::LeftButton);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RecipeTextTest, TheViewerPrintsTheFileThroughThePrintDialog) {
    open();
    type(ScreenBox::Name, QString::fromUtf16(u"肉じゃが"));
    exportByMenu();
    pick("mnuFO");
    RecipeTextWindow* viewer = window->recipeTextWindow();
    ASSERT_NE(viewer, nullptr);
    const QString pdf = dir.filePath(u"printed.pdf"_qs);
    dialogs.then(PrintToPdf(pdf));
    QTest::mouseClick(viewer->findChild<QPushButton*>(u"RecipeTextPrint"_qs), Qt::LeftButton);
    // The viewer goes straight to the print dialog, without the choice between screen and cookbook
    // that comes first in the main window.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(PdfText(pdf).contains(QString::fromUtf16(u"肉じゃが")))
        << PdfText(pdf).toStdString();

    // Answers the print dialog with a refusal without touching it, as a user who cancels would.
    dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
    // The PDF of the first print has to go, or the check after the cancelled print would find that
    // one.
    ASSERT_TRUE(QFile::remove(pdf));
    QTest::mouseClick(viewer->findChild<QPushButton*>(u"RecipeTextPrint"_qs), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled print prints nothing";
}

TEST_F(RecipeTextTest, AFileThatCannotBeWrittenIsReportedAndTheWindowGoesOn) {
    struct Fault {
        const char* what;
        std::function<void()> make;
    };
    // Both obstacles are made under a relative name, so they appear in whatever working directory
    // is current when make() runs. A directory cannot be opened for writing at all. Opening a FIFO
    // for writing normally blocks until someone reads from it, so an export that simply opened it
    // would hang the test instead of reporting an error.
    const Fault faults[] = {
        {"a directory named cooking.txt", [] { ASSERT_TRUE(QDir().mkdir(kTextFile)); }},
        {"a FIFO named cooking.txt", [] { ASSERT_EQ(::mkfifo("cooking.txt", 0666), 0); }},
    };
    for (const Fault& fault : faults) {
        // Each fault needs a directory of its own, because both use the name cooking.txt.
        TempWorkDir caseDir;
        WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(2));
        open();
        messages.clear();
        // Made only after the window is open and the messages are cleared, so that the one message
        // counted below comes from the export.
        fault.make();
        type(ScreenBox::Name, QStringLiteral(" Soup "));
        exportByMenu();

        ASSERT_EQ(messages.shown().size(), 1u) << fault.what;
        EXPECT_EQ(messages.shown().front().title, QStringLiteral("Write ERROR")) << fault.what;
        EXPECT_EQ(messages.shown().front().buttons, MessageButtons::Ok) << fault.what;
        EXPECT_EQ(messages.shown().front().icon, MessageIcon::Exclamation) << fault.what;
        // The short boxes are trimmed even though nothing could be written.
        EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("Soup")) << fault.what;

        // Moving from recipe 1 to 2 shows that the window still works after the message.
        clickNext();
        EXPECT_EQ(counter(), QStringLiteral("[0002/0002]")) << fault.what;
        EXPECT_TRUE(window->isVisible()) << fault.what;
    }
}

}  // namespace
}  // namespace brodelia::test

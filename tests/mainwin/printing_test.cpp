// 印刷 through the real window: the choice of the screen's recipe or the whole
// cookbook, Qt's print dialog, and the pages as a PDF printer receives them.

#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "common/boxtitles.h"
#include "mainwinfixture.h"
#include "pdfprinting.h"

namespace brodelia::test {
namespace {

const QString kNikujaga = QString::fromUtf16(u"肉じゃが");

// Each test starts on recipe 1 of a three-recipe collection with the start-up messages forgotten.
// The path in pdf names a file that only a print creates, so a missing file proves that nothing
// was printed.
class PrintingTest : public MainWindowTest {
protected:
    void SetUp() override {
        WriteDatabase(u"brodelia.dat"_qs, NumberedRecipes(3));
        open();
        messages.clear();
        pdf = dir.filePath(u"printed.pdf"_qs);
    }
    // Shows a recipe that is typed in and never registered.
    void typeRecipe() {
        // Clears first, so that the boxes not typed below are empty and do not still hold the
        // values of recipe 1.
        pick("mnuRC");
        type(ScreenBox::Name, kNikujaga);
        type(ScreenBox::Ingredients, QString::fromUtf16(u"じゃがいも　4個\r\n牛肉　200g"));
        type(ScreenBox::Method, QString::fromUtf16(u"材料を鍋で煮る。"));
    }
    QString pdf;
};

TEST_F(PrintingTest, TheRecipeOnTheScreenIsPrintedAsItsBoxesHoldIt) {
    typeRecipe();
    dialogs.then([](QDialog& dialog) {
        auto* screen = dialog.findChild<QRadioButton*>(u"PrintScreen"_qs);
        EXPECT_TRUE(screen->isChecked()) << "the screen's recipe comes first";
        EXPECT_TRUE(screen->text().contains(kNikujaga));
        // ClickButton() only builds an action; it is called here at once, and its result becomes
        // the result of the dialog.
        return ClickButton("PrintNext")(dialog);
    });
    // Both actions are queued before the menu item is picked, because the dialogs run inside
    // pick() and one without an action is rejected.
    dialogs.then(PrintToPdf(pdf));
    pick("mnuFP");

    EXPECT_EQ(dialogs.shown().size(), 2) << "the choice, then the print dialog";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(kNikujaga)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"材料を鍋で煮る。")));
    EXPECT_FALSE(text.contains(u"Recipe 1"_qs)) << "one recipe, no list of dishes";
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window->store().recipeCount, 3) << "printing registers nothing";
}

TEST_F(PrintingTest, TheWholeCookbookIsPrintedWithItsListOfDishes) {
    // The typed recipe is never registered, so its name in the PDF would show that the screen had
    // slipped into the cookbook.
    typeRecipe();
    dialogs.then([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(u"PrintCookbook"_qs)->click();
        return ClickButton("PrintNext")(dialog);
    });
    dialogs.then(PrintToPdf(pdf));
    pick("mnuFP");

    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"目次"))) << text.toStdString();
    // The names could come from the list of dishes alone; "Method 3" proves that the recipes
    // themselves are printed as well.
    for (const QString& name : {u"Recipe 1"_qs, u"Recipe 2"_qs, u"Method 3"_qs}) {
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(text.contains(kNikujaga)) << "the cookbook is the collection, not the screen";
}

TEST_F(PrintingTest, WithAnEmptyScreenTheCookbookIsTheOnlyChoice) {
    pick("mnuRC");
    dialogs.then([](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(u"PrintScreen"_qs)->isEnabled());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(u"PrintCookbook"_qs)->isChecked());
        return ClickButton("PrintNext")(dialog);
    });
    dialogs.then(PrintToPdf(pdf));
    pick("mnuFP");
    EXPECT_TRUE(PdfText(pdf).contains(u"Recipe 3"_qs));
}

TEST_F(PrintingTest, CancellingEitherDialogPrintsNothing) {
    typeRecipe();
    dialogs.then(ClickButton("PrintCancel"));
    pick("mnuFP");
    EXPECT_EQ(dialogs.shown(), QStringList{u"PrintChoiceDialog"_qs});

    dialogs.then(ClickButton("PrintNext"));
    dialogs.then([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    pick("mnuFP");
    // The record of dialogs adds up over the test: one from the cancelled choice, then the choice
    // and the print dialog of the second attempt.
    EXPECT_EQ(dialogs.shown().size(), 3);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PrintingTest, AnEmptyCollectionAndAnEmptyScreenHaveNothingToPrint) {
    // The new working directory holds no database, so the window opened next has an empty table
    // and an empty screen. The window from SetUp is destroyed before that.
    TempWorkDir empty;
    window.reset();
    open();
    messages.clear();
    pick("mnuFP");
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, kNoticeTitle);
}

TEST_F(PrintingTest, PrintingToTheCollectionsFileIsRefused) {
    const QByteArray collection = dir.read(u"brodelia.dat"_qs);
    // Recipe 1 is on the screen, so the choice already made in the dialog is accepted. The print
    // dialog then names the collection's own file as the output, and its bytes must stay as they
    // were.
    dialogs.then(ClickButton("PrintNext"));
    dialogs.then(PrintToPdf(dir.filePath(u"brodelia.dat"_qs)));
    pick("mnuFP");
    EXPECT_EQ(dir.read(u"brodelia.dat"_qs), collection);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(u"書き出し先にはできません"_qs));
}

}  // namespace
}  // namespace brodelia::test

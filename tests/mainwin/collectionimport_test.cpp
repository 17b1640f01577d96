// レシピの取り込み through the real window: the source asked for (typed, or
// chosen in the file dialog), the preview of what the import would do, the
// recipes appended and saved; cancelling, a source that cannot be read, and a
// file or an address dropped on the window.

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "localhttpserver.h"
#include "mainwin/importdialogs.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Two recipes as a web page's JSON-LD gives them, the second with no name.
const QByteArray kTwoRecipes =
    QStringLiteral(
        R"([{"@type": "Recipe", "name": "肉じゃが", "recipeYield": "2人分",
  "recipeIngredient": ["じゃがいも 3個", "牛肉 200g"], "recipeInstructions": ["煮る。"],
  "nutrition": {"calories": "約400kcal"}},
 {"@type": "Recipe", "name": "", "recipeIngredient": ["塩 少々"]}])")
        .toUtf8();

// Fixture whose import source holds one usable recipe and one without a name, beside a database of
// two. A test queues one action per expected dialog with dialogs.then, in the order the dialogs
// come up, and only then picks the menu item, since the actions run while pick is still inside the
// dialogs.
class CollectionImportTest : public MainWindowTest {
protected:
    // The window is not opened here; each test calls open() itself, so it can put further files or
    // a server in place first.
    void SetUp() override {
        WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(2));
        dir.write(QStringLiteral("recipes.json"), kTwoRecipes);
    }

    // The source dialog filled with `source` and taken on with 次へ.
    static ScriptedModalRunner::Action TypeSource(const QString& source) {
        // The source is captured by value because the action runs later, when the dialog comes up,
        // long after this function has returned.
        return [source](QDialog& dialog) {
            auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("ImportSource"));
            EXPECT_NE(box, nullptr);
            // EXPECT_NE only records a failure and goes on, so the null test is still needed.
            // ASSERT_NE cannot stand here, as it returns without a value and the lambda has to
            // return one.
            if (box) box->setText(source);
            return ClickButton("ImportNext")(dialog);
        };
    }

    // The preview's text kept, then its button clicked.
    ScriptedModalRunner::Action Preview(const char* button) {
        // The text is copied into the fixture before the click, so the test can still read it
        // after pick has returned and the dialog is closed.
        return [this, button](QDialog& dialog) {
            auto* report = dialog.findChild<QPlainTextEdit*>(QStringLiteral("ImportReport"));
            EXPECT_NE(report, nullptr);
            if (report) previewText = report->toPlainText();
            return ClickButton(button)(dialog);
        };
    }

    // Stays empty until a Preview action has run.
    QString previewText;
};

TEST_F(CollectionImportTest, AppendsTheRecipesTheUserSawAndSavesThem) {
    open();
    // Drops whatever opening the window reported, so the check for no messages at the end covers
    // the import alone.
    messages.clear();
    dialogs.then(TypeSource(dir.filePath(QStringLiteral("recipes.json"))));
    dialogs.then(Preview("ImportAccept"));
    pick("mnuFI");

    EXPECT_EQ(dialogs.shown(), (QStringList{QStringLiteral("ImportSourceDialog"),
                                            QStringLiteral("ImportPreviewDialog")}));
    // The table holds two recipes, so the first one appended becomes number 3. The source's second
    // recipe is counted in the preview but refused for its empty name, which gives the total of
    // one taken and one not.
    EXPECT_TRUE(previewText.contains(QStringLiteral("1品目 肉じゃが: 3番目に追加します")))
        << previewText.toStdString();
    EXPECT_TRUE(previewText.contains(QStringLiteral("元のレシピは「2人分」")));
    EXPECT_TRUE(previewText.contains(
        QStringLiteral("2品目 （料理名なし）: 取り込みません（料理名がありません）")));
    EXPECT_TRUE(previewText.contains(QStringLiteral("1品を取り込みます（1品は取り込みません）。")));

    // The window stays on recipe 1; only the total moves from 2 to 3.
    EXPECT_EQ(counter(), QStringLiteral("[0001/0003]"));
    // The list holds names filled up to the field's full width, so the bare name would not be
    // found.
    EXPECT_TRUE(nameList().contains(Padded(QStringLiteral("肉じゃが"), RecipeField::Name)));
    const std::unique_ptr<RecipeStore> saved = ReadDatabase(QStringLiteral("brodelia.dat"));
    // Stops the test here on a null store, which the lines below would dereference.
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->recipeCount, 3);
    // The amounts are twice those of the source, which is for two people: 3個 becomes 6個 and 200g
    // becomes 400g. The ingredients are joined by CR LF into one field.
    EXPECT_EQ(saved->table.readField(3, RecipeField::Ingredients).trimmed(),
              QStringLiteral("じゃがいも 6個\r\n牛肉 400g"));
    // The calories are not doubled with the ingredients: 約400kcal is stored as the bare number
    // 400.
    EXPECT_EQ(saved->table.readField(3, RecipeField::Calories).trimmed(), QStringLiteral("400"));
    // The source gives no exchange units, so this value is not copied from it; 5.0 fits 400 kcal
    // at 80 kcal a unit.
    EXPECT_EQ(saved->table.readField(3, RecipeField::ExchangeUnits).trimmed(),
              QStringLiteral("5.0"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CollectionImportTest, TheFileDialogChoosesTheSource) {
    open();
    // The file dialog comes up inside the click on ImportBrowse, while this action is still
    // running. By the time ImportNext is clicked the chosen path has been taken over.
    dialogs.then([](QDialog& dialog) {
        ClickButton("ImportBrowse")(dialog);
        return ClickButton("ImportNext")(dialog);
    });
    dialogs.then([this](QDialog& dialog) {
        // The cast is unchecked, so this action has to stay second in the queue, where the file
        // dialog comes up.
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectFile(dir.filePath(QStringLiteral("recipes.json")));
        // Called through the QDialog reference because QFileDialog makes its own accept()
        // protected; the virtual call still reaches it.
        dialog.accept();
        return dialog.result();
    });
    dialogs.then(Preview("ImportAccept"));
    pick("mnuFI");
    // value(1) gives an empty string when fewer than two dialogs were shown, so that case is a
    // failed comparison and not an index out of range.
    EXPECT_EQ(dialogs.shown().value(1), QStringLiteral("ImportFileDialog"));
    EXPECT_EQ(ReadDatabase(QStringLiteral("brodelia.dat"))->recipeCount, 3);
}

TEST_F(CollectionImportTest, CancellingWritesNothing) {
    open();
    const QByteArray before = dir.read(QStringLiteral("brodelia.dat"));
    dialogs.then(TypeSource(dir.filePath(QStringLiteral("recipes.json"))));
    dialogs.then(Preview("ImportCancel"));
    pick("mnuFI");
    // The second round cancels one step earlier, in the source dialog, whose cancel button has the
    // same object name as the preview's.
    dialogs.then(ClickButton("ImportCancel"));
    pick("mnuFI");
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), before);
    EXPECT_EQ(counter(), QStringLiteral("[0001/0002]"));
    EXPECT_EQ(nameList().size(), 2);
}

TEST_F(CollectionImportTest, ASourceThatGivesNoRecipesIsReportedAndNothingIsWritten) {
    dir.write(QStringLiteral("notes.txt"), "shopping: eggs, milk\n");
    struct Case {
        const char* what;
        QString source;
        QString prompt;
        QString reason;  // in Japanese, as the window speaks
    };
    // The first and last sources cannot be read at all; notes.txt can be read but holds no recipe
    // format, so its prompt is a different one. The address is on the local machine, so the case
    // needs no network.
    const Case cases[] = {
        {"missing file", dir.filePath(QStringLiteral("none.json")),
         QStringLiteral("を読み込めません"), QStringLiteral("ファイルがありません")},
        {"no recipes", dir.filePath(QStringLiteral("notes.txt")),
         QStringLiteral("からはレシピを取り込めません"),
         QStringLiteral("JSON でも MealMaster でも")},
        {"address nothing listens on", QStringLiteral("http://127.0.0.1:1/recipe"),
         QStringLiteral("を読み込めません"), QStringLiteral("接続")},
    };
    open();
    const QByteArray before = dir.read(QStringLiteral("brodelia.dat"));
    for (const Case& c : cases) {
        messages.clear();
        // Only the source dialog gets an action, since the message takes the place of the preview.
        dialogs.then(TypeSource(c.source));
        pick("mnuFI");
        // Has to be an ASSERT: front() on an empty list is undefined.
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_TRUE(messages.shown().front().prompt.contains(c.prompt)) << c.what;
        EXPECT_TRUE(messages.shown().front().prompt.contains(c.reason))
            << c.what << ": " << messages.shown().front().prompt.toStdString();
        EXPECT_TRUE(messages.shown().front().prompt.contains(c.source)) << c.what;
        EXPECT_EQ(messages.shown().front().title, QStringLiteral("レシピの取り込み")) << c.what;
    }
    // One comparison after the loop is enough, as a write in any of the three cases would show
    // here.
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), before);
}

// A page that is slow to arrive: the fetch runs off the window's thread, the
// progress dialog comes up, and キャンセル ends the fetch at once with nothing
// written.
TEST_F(CollectionImportTest, APageSlowToArriveShowsProgressAndCancelWritesNothing) {
    const LocalHttpServer server({{"/slow", HttpSilence()}});
    open();
    const QByteArray before = dir.read(QStringLiteral("brodelia.dat"));
    messages.clear();
    dialogs.then(TypeSource(server.origin() + QStringLiteral("/slow")));
    bool cancelled = false;
    // The flag is captured by reference, which holds because the action runs inside pick, while
    // the test's locals are alive.
    dialogs.thenProgress([&cancelled](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QProgressDialog*>(&dialog), nullptr);
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("LongWorkCancel"));
        EXPECT_NE(cancel, nullptr);
        dialog.show();
        if (cancel) cancel->click();
        // Set even if the button was not found: it records that the progress dialog came up, and
        // the button has a check of its own.
        cancelled = true;
        return int(QDialog::Rejected);
    });
    QElapsedTimer clock;
    clock.start();
    pick("mnuFI");
    EXPECT_TRUE(cancelled);
    EXPECT_LT(clock.elapsed(), 10000) << "the cancel does not wait for the fetch's time-out";
    // Cancelling is silent, unlike the address that refuses the connection, which is reported in a
    // message.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), before);
}

// A real drag and drop, as the window gets it from a file manager or a
// browser: the enter event, then the drop.
void DropOn(QWidget* target, QMimeData* data) {
    const QPoint at = target->rect().center();
    // Qt passes a drop on to the widget that accepted the drag before it, so without the enter
    // event the drop would reach nobody. Both events only point to the data, which stays the
    // caller's and must outlive this call.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Lets work that the drop has posted to the event loop run before the caller looks at the
    // result.
    QApplication::processEvents();
}

TEST_F(CollectionImportTest, AFileDroppedOnABoxIsImportedNotPasted) {
    open();
    auto* memo = find<QPlainTextEdit>("txtMemo");
    ASSERT_NE(memo, nullptr);
    const QString memoBefore = memo->toPlainText();
    // The drop already names the source, so the source dialog is passed over and the preview is
    // the only dialog to answer.
    dialogs.then(Preview("ImportAccept"));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("recipes.json")))});
    // The path is offered as text too, so a box that took the drop as text would paste it and the
    // memo would differ below.
    file.setText(dir.filePath(QStringLiteral("recipes.json")));
    // A QPlainTextEdit is a scroll area, and its viewport is the widget that receives the drop.
    DropOn(memo->viewport(), &file);

    EXPECT_EQ(dialogs.shown(), QStringList{QStringLiteral("ImportPreviewDialog")});
    EXPECT_EQ(memo->toPlainText(), memoBefore);
    EXPECT_EQ(ReadDatabase(QStringLiteral("brodelia.dat"))->recipeCount, 3);

    QMimeData text;
    text.setText(QStringLiteral("甘め"));
    DropOn(memo->viewport(), &text);
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("甘め")))
        << "plain text still goes into the box";
    // Still the one preview from the file: text without an address starts no import.
    EXPECT_EQ(dialogs.shown().size(), 1);
}

// Needs no window: the verdicts are made by hand and only their wording is checked.
TEST(ImportPreviewLines, SayWhatBecomesOfEachRecipe) {
    AppendVerdict added;
    added.ordinal = 1;
    added.name = QStringLiteral("カレー");
    added.position = 7;
    // Of the two texts in a warning, only the second, Japanese one shows up in the lines.
    added.warnings.append(
        {QStringLiteral("Name cut"), QStringLiteral("料理名は40文字までで切れます")});
    AppendVerdict full;
    full.ordinal = 2;
    full.name = QStringLiteral("うどん");
    // Filling in skipped is what makes this recipe a refused one; the first verdict leaves it
    // unset and counts as taken.
    full.skipped = {QString(), QStringLiteral("レシピ集がいっぱいです（1000品）")};
    // Each verdict gives one line, with its warnings indented below it, then a blank line and the
    // totals. The leading number is the ordinal in the source; the position in the table appears
    // only for a recipe that is added.
    EXPECT_EQ(
        ImportPreviewLines({added, full}),
        (QStringList{
            QStringLiteral("1品目 カレー: 7番目に追加します"),
            QStringLiteral("　・料理名は40文字までで切れます"),
            QStringLiteral("2品目 うどん: 取り込みません（レシピ集がいっぱいです（1000品））"),
            QString(), QStringLiteral("1品を取り込みます（1品は取り込みません）。")}));
}

}  // namespace
}  // namespace brodelia::test

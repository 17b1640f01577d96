// 書き出し through the real window: the format dialog, Qt's save dialog, the
// questions about a file already there and about the collection's own files,
// and the file the command line's exporter would write.

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>

#include "casename.h"
#include "common/boxtitles.h"
#include "mainwinfixture.h"
#include "pdf/exportformat.h"
#include "pdfprinting.h"

namespace brodelia::test {
namespace {

const QString kCollection = QStringLiteral("brodelia.dat");

// Two numbered recipes and one with Japanese text in its fields. Tests below rely on the total of
// three, in the closing notice and in the recipe count.
std::vector<Recipe> ThreeRecipes() {
    std::vector<Recipe> recipes = NumberedRecipes(2);
    recipes.push_back({.name = QString::fromUtf16(u"肉じゃが"),
                       .genre = QString::fromUtf16(u"和食"),
                       .calories = u"280"_qs,
                       .salt = u"2.1"_qs,
                       .units = u"3.5"_qs,
                       .ingredients = QString::fromUtf16(u"じゃがいも　4個\r\n牛肉　200g"),
                       .method = QString::fromUtf16(u"材料を鍋で煮る。"),
                       .memo = QString::fromUtf16(u"冷めても美味しい。")});
    return recipes;
}

// Picks a format in the first dialog and goes on with 次へ.
ScriptedModalRunner::Action PickFormat(const QString& name) {
    // The name is captured by value because the action runs later, when the dialog opens.
    return [name](QDialog& dialog) {
        auto* choice = dialog.findChild<QRadioButton*>(u"ExportFormat_"_qs + name);
        EXPECT_NE(choice, nullptr) << name.toStdString();
        // EXPECT_NE does not stop the action, and ASSERT_NE cannot be used in a function that
        // returns a value, so the null case is guarded here.
        if (choice) choice->click();
        return ClickButton("ExportNext")(dialog);
    };
}

// Types the file's name into the save dialog and clicks its 書き出す.
ScriptedModalRunner::Action SaveAs(const QString& path) {
    return [path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(files, nullptr) << "the save dialog is Qt's file dialog";
        // Without a file dialog there is nothing to fill in; Rejected ends the step as a cancel
        // would.
        if (!files) return int(QDialog::Rejected);
        files->selectFile(path);
        QPushButton* save = files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        EXPECT_EQ(save->text(), u"書き出す"_qs);
        save->click();
        return files->result();
    };
}

// Clicks the save dialog's キャンセル.
int CancelSaving(QDialog& dialog) {
    QPushButton* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    EXPECT_EQ(cancel->text(), u"キャンセル"_qs);
    cancel->click();
    return dialog.result();
}

// System brings in pipes and Hidden brings in dot files, so a leftover temporary file or the named
// pipe used below shows up in the comparison. The listing is sorted by name, which lets two of
// them be compared directly.
QStringList FilesIn(const TempWorkDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

// The collection has to be on disk before the window opens. Clearing the messages afterwards lets
// the tests count only what the export itself shows.
class CollectionExportTest : public MainWindowTest {
protected:
    void SetUp() override {
        WriteDatabase(kCollection, ThreeRecipes());
        open();
        messages.clear();
    }
    // The dialogs run while the menu item is being handled, so both steps are queued before the
    // pick, in the order in which the dialogs appear.
    void exportAs(const QString& format, const QString& path) {
        dialogs.then(PickFormat(format));
        dialogs.then(SaveAs(path));
        pick("mnuFE");
    }
};

struct FormatCase {
    const char* what;
    QString format;
    QString suffix;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.what; }

// The fixture already derives from a plain test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class ExportFormatTest : public CollectionExportTest,
                         public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormatTest, TheCollectionIsWrittenAsTheCommandLineWritesIt) {
    const FormatCase& c = GetParam();
    // The name is given without a suffix, so the format has to supply it: mealmaster turns recipes
    // into recipes.mmf.
    exportAs(c.format, dir.filePath(u"recipes"_qs));

    const QString written = u"recipes."_qs + c.suffix;
    ASSERT_TRUE(dir.exists(written)) << "the format's suffix is added";
    const std::optional<ExportFormat> format = ExportFormatNamed(c.format);
    ASSERT_TRUE(format);
    // A PDF is checked by the text it contains, with one recipe from each source; the other
    // formats must match the exporter's output byte for byte.
    if (*format == ExportFormat::Pdf) {
        const QString text = PdfText(dir.filePath(written));
        EXPECT_TRUE(text.contains(QString::fromUtf16(u"肉じゃが"))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Recipe 2"_qs));
    } else {
        EXPECT_EQ(dir.read(written), ExportedCollection(*format, *ReadDatabase(kCollection)));
    }
    EXPECT_EQ(dialogs.shown(), (QStringList{u"ExportFormatDialog"_qs, u"ExportTarget"_qs}));
    // Just the closing notice: no file of that name existed, so there was no question about
    // replacing one.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, kNoticeTitle);
    EXPECT_TRUE(messages.shown()[0].prompt.startsWith(u"3品のレシピを"_qs))
        << messages.shown()[0].prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ExportFormatTest,
                         ::testing::Values(FormatCase{"json", u"json"_qs, u"json"_qs},
                                           FormatCase{"MealMaster", u"mealmaster"_qs, u"mmf"_qs},
                                           FormatCase{"csv", u"csv"_qs, u"csv"_qs},
                                           FormatCase{"text", u"text"_qs, u"txt"_qs},
                                           FormatCase{"pdf cookbook", u"pdf"_qs, u"pdf"_qs}),
                         NameByWhat());

// No radio button is clicked, so the json suffix and content can only come from the dialog's
// initial choice.
TEST_F(CollectionExportTest, JsonIsTheFormatPickedWhenTheUserGoesOnAtOnce) {
    dialogs.then(ClickButton("ExportNext"));
    dialogs.then(SaveAs(dir.filePath(u"first"_qs)));
    pick("mnuFE");
    EXPECT_EQ(dir.read(u"first.json"_qs),
              ExportedCollection(ExportFormat::Json, *ReadDatabase(kCollection)));
}

TEST_F(CollectionExportTest, CancellingEitherDialogWritesNothing) {
    const QStringList before = FilesIn(dir);
    dialogs.then(ClickButton("ExportCancel"));
    pick("mnuFE");
    EXPECT_EQ(dialogs.shown(), QStringList{u"ExportFormatDialog"_qs}) << "no save dialog";

    dialogs.then(PickFormat(u"csv"_qs));
    dialogs.then(CancelSaving);
    pick("mnuFE");
    // Compared after both rounds, so it covers leaving at the format dialog as well as at the save
    // dialog.
    EXPECT_EQ(FilesIn(dir), before);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CollectionExportTest, AFileThereIsReplacedOnlyWhenTheUserSaysYes) {
    dir.write(u"old.csv"_qs, "old bytes");
    messages.answer(MessageAnswer::No);
    exportAs(u"csv"_qs, dir.filePath(u"old.csv"_qs));
    EXPECT_EQ(dir.read(u"old.csv"_qs), "old bytes");
    // The question is the only message: after a No, neither a success notice nor an error follows.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(u"置き換えますか"_qs));

    // Drops the first round's question before the same export is run again with the opposite
    // answer.
    messages.clear();
    messages.answer(MessageAnswer::Yes);
    exportAs(u"csv"_qs, dir.filePath(u"old.csv"_qs));
    EXPECT_EQ(dir.read(u"old.csv"_qs),
              ExportedCollection(ExportFormat::Csv, *ReadDatabase(kCollection)));
}

struct CollectionFileCase {
    const char* what;
    QString target;
};

void PrintTo(const CollectionFileCase& c, std::ostream* out) { *out << c.what; }

class CollectionTargetTest : public CollectionExportTest,
                             public ::testing::WithParamInterface<CollectionFileCase> {};

TEST_P(CollectionTargetTest, TheCollectionsOwnFilesAreNeverWrittenOver) {
    // The exit copy gets the same bytes as the collection, so one saved array serves to check both
    // files afterwards.
    dir.write(u"brodback.dat"_qs, dir.read(kCollection));
    // A relative link target is resolved from the link's own directory, so link.dat leads to the
    // collection beside it. Exporting to it must be refused although its name differs.
    ASSERT_EQ(::symlink("brodelia.dat", dir.filePath(u"link.dat"_qs).toLocal8Bit().constData()), 0);
    const QByteArray collection = dir.read(kCollection);
    exportAs(u"json"_qs, dir.filePath(GetParam().target));

    EXPECT_EQ(dir.read(kCollection), collection);
    EXPECT_EQ(dir.read(u"brodback.dat"_qs), collection);
    ASSERT_EQ(messages.shown().size(), 1);
    // An OK-only box as the sole message shows that the refusal comes instead of the replace
    // question, leaving the user no Yes that could overwrite the file.
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::Ok) << "no question to replace it";
    EXPECT_TRUE(messages.shown()[0].prompt.contains(u"書き出し先にはできません"_qs))
        << messages.shown()[0].prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(OwnFiles, CollectionTargetTest,
                         ::testing::Values(CollectionFileCase{"the collection", u"brodelia.dat"_qs},
                                           CollectionFileCase{"its exit copy", u"brodback.dat"_qs},
                                           CollectionFileCase{"a link to the collection",
                                                              u"link.dat"_qs}),
                         NameByWhat());

TEST_F(CollectionExportTest, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges) {
    // A named pipe exists but is not a regular file, so the replace question comes up and the
    // failure follows the Yes. The relative name requires the working directory to be the test's
    // own.
    ASSERT_EQ(::mkfifo("pipe.json", 0666), 0);
    // Listed after the pipe is made, so the pipe belongs to the expected state and just an
    // additional or vanished file makes a difference.
    const QStringList before = FilesIn(dir);
    messages.answer(MessageAnswer::Yes);
    exportAs(u"json"_qs, dir.filePath(u"pipe.json"_qs));
    // First the replace question, then the error, which is why the checks below look at index 1.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].title, kWriteErrorTitle);
    EXPECT_TRUE(messages.shown()[1].prompt.contains(u"書き出せませんでした"_qs));
    EXPECT_EQ(FilesIn(dir), before) << "no file left beside the target";
    EXPECT_EQ(window->store().recipeCount, 3);
}

}  // namespace
}  // namespace brodelia::test

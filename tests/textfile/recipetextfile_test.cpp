#include "textfile/recipetextfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <ostream>

#include "blockfixtures.h"
#include "filefaults.h"
#include "mapscreen.h"
#include "recordingtextviewer.h"
#include "scriptedmessagebox.h"
#include "store/fixedtext.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::Lines;
using test::Spaces;

// A bare name: the code under test meets it in the current directory, the tests through
// dir.filePath(), and both must be the same place.
const QString kTextFile = QStringLiteral("cooking.txt");
const QString kWriteErrorPrompt =
    QString::fromUtf16(u"レシピファイル 'cooking.txt' に書き込めません。");
const QString kMissingPrompt =
    QString::fromUtf16(u"レシピファイル 'cooking.txt' はまだありません。");
const QString kReadErrorPrompt =
    QString::fromUtf16(u"レシピファイル 'cooking.txt' を読み込めません。");

// Bytes that are not a recipe block, as an earlier session or the cook may have left them.
const QByteArray kEarlierText = QByteArray("earlier notes\r\n") + test::Hex("82");
// Contents for brodelia.dat in tests that check that work on the text file leaves its neighbour
// untouched. They are only compared, not opened as a database.
const QByteArray kDatabaseBytes = test::Hex("0100") + QByteArray(64, 'x');

// The order of the members matters: dir comes first, so the temporary directory is current before
// the others are built and until they are gone, and textFile comes last because it is built from
// the three above it.
class RecipeTextFileTest : public ::testing::Test {
protected:
    // The pad goes around the five short boxes only. As export trims exactly those, a padded and
    // an unpadded recipe must give the same block in the file.
    void typeNikujaga(const QString& pad = QString()) {
        screen.setBoxText(ScreenBox::Name, pad + QString::fromUtf16(u"肉じゃが") + pad);
        screen.setBoxText(ScreenBox::Genre, pad + QString::fromUtf16(u"和食") + pad);
        screen.setBoxText(ScreenBox::Calories, pad + QStringLiteral("280") + pad);
        screen.setBoxText(ScreenBox::Salt, pad + QStringLiteral("2.1") + pad);
        screen.setBoxText(ScreenBox::Units, pad + QStringLiteral("3.5") + pad);
        screen.setBoxText(ScreenBox::Ingredients,
                          QString::fromUtf16(u"じゃがいも\u30004個\r\n牛肉\u3000200g"));
        screen.setBoxText(ScreenBox::Method, QString::fromUtf16(u"材料を鍋で煮る。"));
        screen.setBoxText(ScreenBox::Memo, QString::fromUtf16(u"冷めても美味しい。"));
    }

    // Looks at the screen, not the file: export must put the trimmed texts back into the boxes
    // besides writing them.
    void expectShortBoxesTrimmed() {
        EXPECT_EQ(screen.boxText(ScreenBox::Name), QString::fromUtf16(u"肉じゃが"));
        EXPECT_EQ(screen.boxText(ScreenBox::Genre), QString::fromUtf16(u"和食"));
        EXPECT_EQ(screen.boxText(ScreenBox::Calories), QStringLiteral("280"));
        EXPECT_EQ(screen.boxText(ScreenBox::Salt), QStringLiteral("2.1"));
        EXPECT_EQ(screen.boxText(ScreenBox::Units), QStringLiteral("3.5"));
    }

    // QDir::System is needed to list a FIFO, which QDir otherwise leaves out. Names that start
    // with a dot are not listed, since QDir::Hidden is not given. Sorting by name makes two lists
    // comparable.
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    test::TempWorkDir dir;
    test::MapScreen screen;
    test::ScriptedMessageBox box;
    test::RecordingTextViewer viewer;
    RecipeTextFile textFile{screen, box, viewer};
};

TEST_F(RecipeTextFileTest, ExportCreatesTheFileWithTheScreenRecipe) {
    typeNikujaga();
    textFile.exportRecipe();
    // Both sides are turned into spaced hex so that a mismatch prints as readable byte values
    // instead of raw code page 932 text.
    EXPECT_EQ(dir.read(kTextFile).toHex(' '), test::NikujagaBlock().toHex(' '));
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(RecipeTextFileTest, ExportTrimsTheFiveShortBoxesAndNoOthers) {
    typeNikujaga(QStringLiteral("  "));
    // The range and keyword boxes hold search terms that are no part of the exported recipe, so
    // their spaces must survive, the ideographic one at the end of the keyword included.
    const QString padded = QStringLiteral(" 100 ");
    const QString keyword = QString::fromUtf16(u" 牛肉\u3000");
    for (ScreenBox bound : kRangeBoxes) screen.setBoxText(bound, padded);
    for (ScreenBox b : kKeywordBoxes) screen.setBoxText(b, keyword);
    screen.setBoxText(ScreenBox::Memo, QStringLiteral(" memo "));

    textFile.exportRecipe();

    expectShortBoxesTrimmed();
    for (ScreenBox bound : kRangeBoxes) EXPECT_EQ(screen.boxText(bound), padded);
    for (ScreenBox b : kKeywordBoxes) EXPECT_EQ(screen.boxText(b), keyword);
    EXPECT_EQ(screen.boxText(ScreenBox::Memo), QStringLiteral(" memo "));
    // The memo keeps both its spaces in the file as well: one follows the label directly and one
    // stands before the line break.
    EXPECT_TRUE(dir.read(kTextFile).contains(test::kMemoLabel + " memo \r\n"));
}

// What the window shows after a recipe comes from the table: every field at its
// full width, trailing spaces included.
TEST_F(RecipeTextFileTest, ExportOfARecipeFromTheTableKeepsTheLongFieldsPadding) {
    // Pads the text with spaces to the width its field has in the table, as the window would show
    // it.
    const auto show = [this](ScreenBox field, const char16_t* text, int width) {
        screen.setBoxText(field, FixedText(QString::fromUtf16(text), width));
    };
    show(ScreenBox::Name, u"肉じゃが", 40);
    show(ScreenBox::Genre, u"和食", 20);
    show(ScreenBox::Calories, u"280", 4);
    show(ScreenBox::Salt, u"2.1", 4);
    show(ScreenBox::Units, u"3.5", 4);
    show(ScreenBox::Ingredients, u"じゃがいも\u30004個\r\n牛肉\u3000200g", 400);
    show(ScreenBox::Method, u"材料を鍋で煮る。", 1600);
    show(ScreenBox::Memo, u"冷めても美味しい。", 200);

    textFile.exportRecipe();

    using namespace test;
    // Widths count characters, not bytes. The ingredients have 8 characters in the first line, 2
    // for the line break and 7 in the second, 17 in all, so 400 - 17 spaces follow; the method has
    // 8 characters and the memo 9. The short fields appear without padding: the salt "2.1 "
    // becomes 2.1(g).
    const QByteArray expected = Lines({
        Stars(33) + " " + kNikujaga + " " + Stars(33),
        kIngredientsLabel,
        kPotatoes,
        kBeef + Spaces(400 - 17),
        kMethodLabel,
        kSimmer + Spaces(1600 - 8),
        "",
        kMemoLabel + kTastyCold + Spaces(200 - 9),
        kGenreLabel + kWashoku + kCuisine,
        kUnitsLabel + "3.5" + kUnits,
        kEnergyLabel + "280(kcal) / 2.1(g)",
        Stars(76),
        "",
    });
    EXPECT_EQ(dir.read(kTextFile).toHex(' '), expected.toHex(' '));
    expectShortBoxesTrimmed();
}

TEST_F(RecipeTextFileTest, ExportsAppendBlocksAfterWhatTheFileHolds) {
    dir.write(kTextFile, kEarlierText);
    typeNikujaga();
    textFile.exportRecipe();
    // With these eight boxes empty, the second export must still write a block, the one
    // EmptyBlock() gives, and report nothing.
    for (ScreenBox each :
         {ScreenBox::Name, ScreenBox::Genre, ScreenBox::Calories, ScreenBox::Salt, ScreenBox::Units,
          ScreenBox::Ingredients, ScreenBox::Method, ScreenBox::Memo}) {
        screen.setBoxText(each, QString());
    }
    textFile.exportRecipe();

    // The earlier text does not end in a line break, and the first block still starts right after
    // its last byte: export adds no separator and leaves the old bytes alone.
    EXPECT_EQ(dir.read(kTextFile).toHex(' '),
              (kEarlierText + test::NikujagaBlock() + test::EmptyBlock()).toHex(' '));
    EXPECT_TRUE(box.shown().empty());
}

// Deleting must leave nothing behind that a later export would bring back: the new file holds the
// one block, without the earlier text.
TEST_F(RecipeTextFileTest, ExportAfterDeleteStartsANewFile) {
    dir.write(kTextFile, kEarlierText);
    textFile.deleteRecipeText();
    EXPECT_FALSE(dir.exists(kTextFile));

    typeNikujaga();
    textFile.exportRecipe();
    EXPECT_EQ(dir.read(kTextFile).toHex(' '), test::NikujagaBlock().toHex(' '));
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(RecipeTextFileTest, ExportWritesCharactersWithoutACodePage932FormAsQuestionMarks) {
    // A wave dash, a euro sign and an emoji. The emoji is two UTF-16 units but one character, so
    // the euro sign and the emoji together give two question marks, not three.
    screen.setBoxText(ScreenBox::Memo, QString::fromUtf16(u"\u301C\u20AC\U0001F600"));
    textFile.exportRecipe();
    // The wave dash a Linux input method types for 〜 is 81 60, as on Windows.
    EXPECT_TRUE(dir.read(kTextFile).contains(test::kMemoLabel + test::Hex("8160") + "??\r\n"));
}

// A disk with no room left, for as long as it is held.
std::optional<test::FileSizeLimit>& FullDisk() {
    // The limit has to outlive the function that sets it, because a fault is made and removed in
    // two separate calls. The lambdas capture nothing and share it through this static: emplace()
    // starts it and reset() ends it.
    static std::optional<test::FileSizeLimit> limit;
    return limit;
}

// An obstacle to writing the text file: make sets it up before the export and remove takes it away
// again. The text in what also becomes part of the test's name, so it must be unique and use only
// letters, digits and underscores.
struct WriteFault {
    const char* what;
    std::function<void(const test::TempWorkDir&)> make;
    std::function<void(const test::TempWorkDir&)> remove;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const WriteFault& fault, std::ostream* out) { *out << fault.what; }

class ExportFaultTest : public RecipeTextFileTest,
                        public ::testing::WithParamInterface<WriteFault> {};

TEST_P(ExportFaultTest, ReportsTheWriteErrorAndLosesNothingElse) {
    // Written before the fault is made, because on the full disk this write would fail too.
    dir.write(QStringLiteral("brodelia.dat"), kDatabaseBytes);
    GetParam().make(dir);
    // Taken after the fault is made, so the list includes the directory or FIFO in the way. The
    // later comparison then shows that the obstacle is still there and that no visible file was
    // added.
    const QStringList before = entries();
    // The padding shows that the boxes are trimmed even when the write fails.
    typeNikujaga(QStringLiteral(" "));

    textFile.exportRecipe();

    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].prompt, kWriteErrorPrompt);
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("Write ERROR"));
    EXPECT_EQ(box.shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(box.shown()[0].icon, MessageIcon::Exclamation);
    expectShortBoxesTrimmed();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), kDatabaseBytes);

    // The program goes on: with the cause gone, the next export writes one whole block.
    GetParam().remove(dir);
    textFile.exportRecipe();
    // Still one box, the one from the failed export: the second export adds none.
    EXPECT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(dir.read(kTextFile).toHex(' '), test::NikujagaBlock().toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ExportFaultTest,
    ::testing::Values(
        WriteFault{
            "directory_in_the_way",
            [](const test::TempWorkDir& d) { ASSERT_TRUE(QDir(d.path()).mkdir(kTextFile)); },
            [](const test::TempWorkDir& d) { ASSERT_TRUE(QDir(d.path()).rmdir(kTextFile)); }},
        WriteFault{"disk_full", [](const test::TempWorkDir&) { FullDisk().emplace(0); },
                   [](const test::TempWorkDir&) { FullDisk().reset(); }},
        // Opening a FIFO for writing would wait for a reader for ever.
        WriteFault{
            "fifo_in_the_way",
            [](const test::TempWorkDir& d) {
                // encodeName() turns the path into the bytes the file system uses; the temporary
                // it returns lives until the call has ended.
                ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(kTextFile)).constData(), 0666), 0);
            },
            [](const test::TempWorkDir& d) { ASSERT_TRUE(QFile::remove(d.filePath(kTextFile))); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// The viewer gets the file as the cook reads it: code page 932 decoded, a line
// break a line, without the padding that fills the blocks' lines; the file
// itself stays as it is.
TEST_F(RecipeTextFileTest, OpenShowsTheFileDecodedWithoutItsPadding) {
    typeNikujaga();
    // The 30 spaces at the end must be gone in the viewer, while the single space inside the text
    // must stay.
    screen.setBoxText(ScreenBox::Ingredients,
                      QString::fromUtf16(u"じゃがいも 4個") + QString(30, u' '));
    textFile.exportRecipe();
    const QByteArray onDisk = dir.read(kTextFile);

    textFile.openRecipeText();

    ASSERT_EQ(viewer.shown().size(), 1);
    // Splitting at line feeds alone also checks the line breaks: a carriage return left at a
    // line's end would make the exact match for the potato line below fail.
    const QStringList lines = viewer.shown().front().split(u'\n');
    EXPECT_TRUE(lines.value(0).startsWith(u'*'));
    EXPECT_TRUE(lines.value(0).contains(QString::fromUtf16(u" 肉じゃが ")));
    EXPECT_TRUE(lines.contains(QString::fromUtf16(u"じゃがいも 4個")));
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
    EXPECT_EQ(dir.read(kTextFile), onDisk);
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(RecipeTextFileTest, OpenShowsBytesThatAreNoCharacterAsReplacements) {
    dir.write(kTextFile, kEarlierText);
    textFile.openRecipeText();
    ASSERT_EQ(viewer.shown().size(), 1);
    // The stray byte is on the second line; it must not keep the file from being shown or harm the
    // line before it.
    EXPECT_EQ(viewer.shown().front().split(u'\n').value(0), QStringLiteral("earlier notes"));
}

TEST_F(RecipeTextFileTest, OpenReportsAFileThatIsMissingOrCannotBeRead) {
    struct Case {
        const char* what;
        std::function<void()> make;
        QString prompt;
    };
    // The cases share one directory and run in this order: the missing file has to come first,
    // before the second case puts a directory under its name.
    const Case cases[] = {
        {"no file yet", [] {}, kMissingPrompt},
        {"a directory", [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(kTextFile)); },
         kReadErrorPrompt},
    };
    for (const Case& c : cases) {
        // Drops the box of the case before, so that the count of one below is for this case alone.
        box.clear();
        c.make();
        textFile.openRecipeText();
        ASSERT_EQ(box.shown().size(), 1u) << c.what;
        EXPECT_EQ(box.shown()[0].prompt, c.prompt) << c.what;
        EXPECT_EQ(box.shown()[0].title, QString::fromUtf16(u"お知らせ")) << c.what;
        EXPECT_EQ(box.shown()[0].buttons, MessageButtons::Ok) << c.what;
        EXPECT_EQ(box.shown()[0].icon, MessageIcon::Exclamation) << c.what;
    }
    EXPECT_TRUE(viewer.shown().isEmpty());
}

TEST_F(RecipeTextFileTest, DeleteRemovesOnlyTheTextFileAndSaysNothing) {
    dir.write(kTextFile, kEarlierText);
    dir.write(QStringLiteral("brodelia.dat"), kDatabaseBytes);
    textFile.deleteRecipeText();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("brodelia.dat")});
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), kDatabaseBytes);
    EXPECT_TRUE(box.shown().empty());
}

// Unlike opening, which reports a missing file, deletion shows no box, neither for the missing
// file nor for the directory.
TEST_F(RecipeTextFileTest, DeleteThatCannotRemoveTheFileIsSilent) {
    textFile.deleteRecipeText();  // no such file
    EXPECT_TRUE(entries().isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir(kTextFile));  // a directory is not removed
    textFile.deleteRecipeText();
    EXPECT_TRUE(QFileInfo(dir.filePath(kTextFile)).isDir());

    EXPECT_TRUE(box.shown().empty());
    EXPECT_TRUE(viewer.shown().isEmpty());
}

TEST_F(RecipeTextFileTest, DeleteOfALinkLeavesItsTargetAlone) {
    dir.write(QStringLiteral("brodelia.dat"), kDatabaseBytes);
    // QFile::link() makes a symbolic link on Unix, its first argument being the target. Only the
    // link may go, so the database must still be listed and unchanged.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("brodelia.dat")), dir.filePath(kTextFile)));
    textFile.deleteRecipeText();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("brodelia.dat")});
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), kDatabaseBytes);
}

// The folder's flush fails after the rename: the block is in the file, and
// the box says so instead of a write error.
TEST_F(RecipeTextFileTest, AFolderThatCannotBeFlushedAfterTheRenameIsNoWriteError) {
    dir.write(kTextFile, kEarlierText);
    typeNikujaga();
    // Made after the earlier text is written, and held until the test ends, so it is in force
    // during the export.
    const test::InjectedFault fault(test::SyscallFault::FolderSync);

    textFile.exportRecipe();

    EXPECT_EQ(dir.read(kTextFile), kEarlierText + test::NikujagaBlock());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("お知らせ"));
    // Only the start of the message is compared: it says the file was written, and what follows is
    // left open.
    EXPECT_TRUE(box.shown()[0].prompt.startsWith(
        QString::fromUtf16(u"レシピファイル 'cooking.txt' に書き込みましたが、")));
}

// New files that earlier runs cut short left beside the text file go at the
// first export; another file's are not this file's.
TEST_F(RecipeTextFileTest, TheFirstExportRemovesTheLeftoversOfTheTextFile) {
    // A leftover is named with a dot, the file's name, ".new-" and a suffix. The second file
    // differs only in the name it belongs to, and that alone must save it.
    dir.write(QStringLiteral(".cooking.txt.new-4f2a"), QByteArray(300, 'x'));
    dir.write(QStringLiteral(".brodelia.dat.new-4f2a"), "y");
    typeNikujaga();

    textFile.exportRecipe();

    // QDir::Hidden is needed here to see the dot names. The exact list also shows that the export
    // left no new file of its own.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral(".brodelia.dat.new-4f2a"), kTextFile}));
}

}  // namespace
}  // namespace brodelia

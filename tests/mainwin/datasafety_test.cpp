// Nothing the window could not read is overwritten, and what it read comes
// back as it was: an unreadable "brodelia.dat" and the exit copy of such a run
// are set aside before the first write, bytes that are not code page 932 go
// back unchanged, and the recipe text file is refused when it is no file.

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "casename.h"
#include "filefaults.h"
#include "mainwinfixture.h"
#include "recordlayout.h"

namespace brodelia::test {
namespace {

const QString kDatabase = QStringLiteral("brodelia.dat");
const QString kExitCopy = QStringLiteral("brodback.dat");

QByteArray LittleEndianCount(qint16 count) {
    return QByteArray(1, char(count & 0xFF)) + char((count >> 8) & 0xFF);
}

struct UnreadableCase {
    const char* what;
    QByteArray bytes;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.what; }

class UnreadableStartTest : public MainWindowTest,
                            public ::testing::WithParamInterface<UnreadableCase> {
protected:
    QStringList asideFiles(const char* pattern) const {
        return QDir(dir.path()).entryList({QString::fromLatin1(pattern)}, QDir::Files);
    }
    void expectOneNoticeNaming(const QString& asideName) const {
        int notices = 0;
        for (const MessageRecord& shown : messages.shown()) {
            if (shown.title != u"お知らせ"_qs) continue;
            ++notices;
            EXPECT_TRUE(shown.prompt.contains(asideName)) << shown.prompt.toStdString();
        }
        EXPECT_EQ(notices, 1);
    }
};

TEST_P(UnreadableStartTest, RegisterSetsTheOldFileAsideAndSaysWhere) {
    dir.write(kDatabase, GetParam().bytes);
    open();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, u"Read ERROR"_qs);

    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");
    type(ScreenBox::Name, u"Pancakes"_qs);
    pick("mnuRR");

    const QStringList aside = asideFiles("brodelia-unreadable-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), GetParam().bytes);
    expectOneNoticeNaming(aside[0]);
    EXPECT_EQ(ReadDatabase(kDatabase)->recipeCount, 2);
}

TEST_P(UnreadableStartTest, ClosingKeepsTheExitCopyOfAnEarlierRun) {
    dir.write(kDatabase, GetParam().bytes);
    WriteDatabase(kExitCopy, NumberedRecipes(3));
    const QByteArray goodCopy = dir.read(kExitCopy);
    open();

    EXPECT_TRUE(window->close());

    const QStringList aside = asideFiles("brodback-kept-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), goodCopy);
    expectOneNoticeNaming(aside[0]);
    EXPECT_EQ(ReadDatabase(kExitCopy)->recipeCount, 0);
    EXPECT_EQ(dir.read(kDatabase), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableStartTest,
    ::testing::Values(UnreadableCase{"one byte", QByteArray(1, '\x01')},
                      UnreadableCase{"count 1001", LittleEndianCount(1001)},
                      UnreadableCase{"count -1", LittleEndianCount(-1) + QByteArray(2276, ' ')},
                      UnreadableCase{"count 2, one record",
                                     LittleEndianCount(2) + QByteArray(2276, 'x')},
                      UnreadableCase{"garbage", QByteArray("\xff\x7f not a recipe file")}),
    test::NameByWhat());

// A first run, with no file at all, behaves as always: no notice.
TEST_F(MainWindowTest, AFirstRunSetsNothingAside) {
    open();
    messages.clear();
    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({kExitCopy, kDatabase}));
    EXPECT_EQ(messages.shown().size(), 1u);  // the confirmation
}

// A record shown and updated without an edit, and the records around it, go
// back to the file as the very bytes they were read from, though some of those
// bytes are not code page 932 and the screen shows U+FFFD for them.
TEST_F(MainWindowTest, UpdatingWithoutAnEditKeepsEveryByte) {
    QByteArray record(2276, ' ');
    record.replace(0, 6, "A\x80\xFF\x81 Z");
    record.replace(72, 4, QByteArray(4, '\0'));
    record.replace(76, 6, "eggs\x85@");
    record.replace(2076, 7, "memo \xFD!");
    const QByteArray file = LittleEndianCount(2) + record + record;
    dir.write(kDatabase, file);
    open();
    messages.clear();

    pick("mnuRN");

    EXPECT_EQ(dir.read(kDatabase), file);
}

// Only the genre is edited and updated: the name, ingredients, method and memo,
// which hold characters with two code page 932 forms in the form iconv does not
// write (ED40, 879A, FA4A, EEF9) and a byte that is no code page 932, go back
// to the file as the very bytes they were read from.
TEST_F(MainWindowTest, UpdatingTheGenreKeepsTheBytesOfEveryOtherField) {
    const QByteArray twoForms("\xED\x40\x87\x9A\xFA\x4A\xEE\xF9\x80");
    QByteArray record(2276, ' ');
    const auto put = [&](RecipeField field, const QByteArray& bytes) {
        record.replace(FilePlace(field).offset, bytes.size(), bytes);
    };
    put(RecipeField::Name, "A" + twoForms);
    put(RecipeField::Genre, "old");
    put(RecipeField::Reserved, QByteArray(4, '\0'));
    put(RecipeField::Ingredients, "I " + twoForms);
    put(RecipeField::Method, "M " + twoForms + " end");
    put(RecipeField::Memo, twoForms);
    dir.write(kDatabase, LittleEndianCount(2) + record + record);
    open();
    messages.clear();

    type(ScreenBox::Genre, u"和食"_qs);
    pick("mnuRN");

    QByteArray updated = record;
    updated.replace(FilePlace(RecipeField::Genre).offset, FilePlace(RecipeField::Genre).size,
                    QByteArray("\x98\x61\x90\x48").leftJustified(20));
    EXPECT_EQ(dir.read(kDatabase), LittleEndianCount(2) + updated + record);
}

TEST_F(MainWindowTest, ARecipeTextFileThatIsAFifoIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("cooking.txt", 0666), 0);
    open();
    messages.clear();
    type(ScreenBox::Name, u"Omelette"_qs);

    pick("mnuFT");

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt, u"レシピファイル 'cooking.txt' に書き込めません。"_qs);
}

// A sync tool brings the other computer's collection while the window is
// open: another process renames its file over brodelia.dat. The next register
// keeps that file under a name of its own, says where in one box, and saves
// the window's recipes; none of either side is lost.
TEST_F(MainWindowTest, AFileAnotherProgramRenamedOverTheCollectionIsKeptAtTheNextRegister) {
    WriteDatabase(kDatabase, NumberedRecipes(2));
    open();
    messages.clear();
    WriteDatabase(QStringLiteral("other.dat"), NumberedRecipes(5));
    const QByteArray theirs = dir.read(QStringLiteral("other.dat"));
    const ChildEnd end =
        RunInChild([] { return ::rename("other.dat", "brodelia.dat") == 0 ? 0 : 1; });
    ASSERT_TRUE(end.exited && end.code == 0);

    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");

    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("brodelia-changed-*.dat")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), theirs);
    int notices = 0;
    for (const MessageRecord& shown : messages.shown()) {
        if (shown.title != u"お知らせ"_qs) continue;
        ++notices;
        EXPECT_TRUE(shown.prompt.contains(QStringLiteral("brodelia import ") + aside[0]))
            << shown.prompt.toStdString();
    }
    EXPECT_EQ(notices, 1);
    const std::unique_ptr<RecipeStore> saved = ReadDatabase(kDatabase);
    ASSERT_EQ(saved->recipeCount, 3);
    EXPECT_EQ(saved->table.readField(3, RecipeField::Name).trimmed(), u"Omelette"_qs);

    // The window's own save is what it remembers: the next one just saves.
    messages.clear();
    type(ScreenBox::Name, u"Pancakes"_qs);
    pick("mnuRR");
    for (const MessageRecord& shown : messages.shown()) EXPECT_NE(shown.title, u"お知らせ"_qs);
    EXPECT_EQ(ReadDatabase(kDatabase)->recipeCount, 4);
}

// 無視 when the rename of the new file fails: the file stays as it was, and
// the window says so, since its counter already shows the new recipe.
TEST_F(MainWindowTest, IgnoringAFailedRenameSaysTheFileWasLeftAsItWas) {
    WriteDatabase(kDatabase, NumberedRecipes(2));
    const QByteArray old = dir.read(kDatabase);
    open();
    messages.clear();
    messages.answer(MessageAnswer::Yes);
    messages.answer(MessageAnswer::Ignore);
    const InjectedFault fault(SyscallFault::Rename);

    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");

    EXPECT_EQ(dir.read(kDatabase), old);
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[1].title, u"Write ERROR"_qs);
    EXPECT_EQ(messages.shown()[2].prompt,
              u"'brodelia.dat' は書き換えず、保存の前のまま残しました。\n"
              u"この変更はウィンドウの中にだけあり、次に保存するまでファイルには入りません。"_qs);
    EXPECT_EQ(window->store().recipeCount, 3);

    // The next save writes the change.
    messages.clear();
    pick("mnuRN");
    EXPECT_EQ(ReadDatabase(kDatabase)->recipeCount, 3);
}

// Every box answered with its default button but the notice of a set-aside
// file, which is asked to take the file's recipes in.
void TakeInWhenOffered(ScriptedMessageBox& messages) {
    for (int k = 0; k < 8; ++k) {
        messages.answer([](const MessageRecord& shown) {
            return shown.buttons == MessageButtons::OkSalvage ||
                           shown.buttons == MessageButtons::OkImport
                       ? MessageAnswer::TakeIn
                       : DefaultAnswer(shown.buttons);
        });
    }
}

// 修復して取り込む in the notice of an unreadable file set aside: the whole
// records salvage keeps of it come after the recipe just registered.
TEST_F(MainWindowTest, TheWholeRecordsOfAnUnreadableFileSetAsideCanBeTakenIn) {
    WriteDatabase(QStringLiteral("good.dat"), NumberedRecipes(2));
    QByteArray damaged = dir.read(QStringLiteral("good.dat"));
    damaged[0] = 3;  // a count of 3 over 2 whole records
    damaged += QByteArray(100, 'x');
    dir.write(kDatabase, damaged);
    open();
    messages.clear();
    TakeInWhenOffered(messages);
    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");

    const std::unique_ptr<RecipeStore> saved = ReadDatabase(kDatabase);
    ASSERT_EQ(saved->recipeCount, 3);
    EXPECT_EQ(saved->table.readField(1, RecipeField::Name).trimmed(), u"Omelette"_qs);
    EXPECT_EQ(saved->table.readField(2, RecipeField::Name).trimmed(), u"Recipe 1"_qs);
    EXPECT_EQ(saved->table.readField(3, RecipeField::Name).trimmed(), u"Recipe 2"_qs);
    EXPECT_EQ(counter(), u"[0001/0003]"_qs);
    bool offered = false;
    for (const MessageRecord& shown : messages.shown()) {
        offered |= shown.buttons == MessageButtons::OkSalvage;
    }
    EXPECT_TRUE(offered);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_TRUE(messages.shown().back().prompt.contains(u"2 品のレシピ"_qs))
        << messages.shown().back().prompt.toStdString();
    EXPECT_TRUE(messages.shown().back().prompt.contains(u"読めなかった部分"_qs));
}

// 取り込む in the notice of a file another program put over the collection:
// its recipes come after the window's, and nothing of either is lost.
TEST_F(MainWindowTest, TheRecipesOfAFileAnotherProgramChangedCanBeTakenIn) {
    WriteDatabase(kDatabase, NumberedRecipes(2));
    open();
    messages.clear();
    WriteDatabase(QStringLiteral("other.dat"), NumberedRecipes(5));
    const ChildEnd end =
        RunInChild([] { return ::rename("other.dat", "brodelia.dat") == 0 ? 0 : 1; });
    ASSERT_TRUE(end.exited && end.code == 0);
    TakeInWhenOffered(messages);
    type(ScreenBox::Name, u"Omelette"_qs);
    pick("mnuRR");

    const std::unique_ptr<RecipeStore> saved = ReadDatabase(kDatabase);
    ASSERT_EQ(saved->recipeCount, 8);
    EXPECT_EQ(saved->table.readField(3, RecipeField::Name).trimmed(), u"Omelette"_qs);
    EXPECT_EQ(saved->table.readField(8, RecipeField::Name).trimmed(), u"Recipe 5"_qs);
    EXPECT_EQ(nameList().size(), 8);
}

}  // namespace
}  // namespace brodelia::test

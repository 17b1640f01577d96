// What a save does about a file it did not write: one that another program
// changed since this run read or wrote it, one the user may not write, a
// sparse file far larger than a table, and new files left by saves cut short.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "casename.h"
#include "databasebytes.h"
#include "filefaults.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "store/databasetarget.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::MessageRecord;

const QString kDatabase = QStringLiteral("brodelia.dat");

RecipeStore StoreOf(int count, const QString& prefix = QStringLiteral("window")) {
    RecipeStore store;
    for (int k = 1; k <= count; ++k) {
        store.table.storeField(k, RecipeField::Name, QStringLiteral("%1 %2").arg(prefix).arg(k));
    }
    store.recipeCount = qint16(count);
    return store;
}

QByteArray BytesOf(const RecipeStore& store) { return EncodeDatabase(store); }

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QStringList Aside(const test::TempWorkDir& dir, const char* pattern) {
    return QDir(dir.path()).entryList({QString::fromLatin1(pattern)}, QDir::Files);
}

// Another program, as a process of its own, acts on the file and ends.
void InAnotherProcess(const std::function<void()>& act) {
    const test::ChildEnd end = test::RunInChild([&] {
        act();
        return 0;
    });
    ASSERT_TRUE(end.exited);
    ASSERT_EQ(end.code, 0);
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) std::_Exit(2);
    file.write(bytes);
}

// What another program does to the file between the load and the save.
struct OutsideCase {
    const char* what;
    void (*act)();
    bool setAside;  // the other program's file must be kept
};

void PrintTo(const OutsideCase& c, std::ostream* out) { *out << c.what; }

const QByteArray kOtherProgram = EncodeDatabase(StoreOf(5, QStringLiteral("other computer")));

void RenameANewFileOver() {
    WriteFile(QStringLiteral("sync.tmp"), kOtherProgram);
    if (::rename("sync.tmp", "brodelia.dat") != 0) std::_Exit(3);
}
// Same size, other bytes, the same inode.
void WriteInPlace() {
    QByteArray bytes = EncodeDatabase(StoreOf(2, QStringLiteral("loaded")));
    bytes.replace(2, 6, "edited");
    WriteFile(QStringLiteral("brodelia.dat"), bytes);
}
void CopyTheSameBytesOver() {
    WriteFile(QStringLiteral("sync.tmp"), EncodeDatabase(StoreOf(2, QStringLiteral("loaded"))));
    if (::rename("sync.tmp", "brodelia.dat") != 0) std::_Exit(3);
}
void Remove() { ::unlink("brodelia.dat"); }

class OutsideChangeTest : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideChangeTest, IsNeverWrittenOverAndTheUserIsToldWhereItIs) {
    const OutsideCase& c = GetParam();
    test::TempWorkDir dir;
    dir.write(kDatabase, EncodeDatabase(StoreOf(2, QStringLiteral("loaded"))));
    RecipeStore store;
    test::ScriptedMessageBox box;
    FileFingerprint read;
    ASSERT_EQ(LoadDatabase(store, kDatabase, box, &read), LoadOutcome::Loaded);
    DatabaseTarget target(kDatabase);
    target.rememberRead(read);

    InAnotherProcess(c.act);
    const QByteArray theirs = dir.exists(kDatabase) ? dir.read(kDatabase) : QByteArray();
    store.table.storeField(3, RecipeField::Name, QStringLiteral("registered"));
    store.recipeCount = 3;
    EXPECT_EQ(target.save(store, box), 0) << c.what;

    EXPECT_EQ(dir.read(kDatabase), BytesOf(store)) << c.what;
    const QStringList aside = Aside(dir, "brodelia-changed-*.dat");
    if (!c.setAside) {
        EXPECT_EQ(aside, QStringList()) << c.what;
        EXPECT_EQ(box.shown().size(), 0u) << c.what;
        return;
    }
    ASSERT_EQ(aside.size(), 1) << c.what;
    EXPECT_EQ(dir.read(aside[0]), theirs) << c.what;
    ASSERT_EQ(box.shown().size(), 1u) << c.what;
    const MessageRecord& shown = box.shown()[0];
    EXPECT_EQ(shown.title, QStringLiteral("お知らせ"));
    EXPECT_TRUE(shown.prompt.startsWith(QStringLiteral(
        "'brodelia.dat' は、このプログラムが読み込んだ後にほかのプログラムによって")))
        << shown.prompt.toStdString();
    EXPECT_TRUE(shown.prompt.contains(QStringLiteral("brodelia import ") + aside[0]))
        << shown.prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideChangeTest,
    ::testing::Values(OutsideCase{"a new file renamed over it", RenameANewFileOver, true},
                      OutsideCase{"written in place, same size", WriteInPlace, true},
                      OutsideCase{"the very same bytes copied over", CopyTheSameBytesOver, false},
                      OutsideCase{"removed", Remove, false}),
    test::NameByWhat());

// A file last changed well before it was read is not read again while its
// place, size and times stay; a program that writes it in place and sets the
// modification time back still moves the status-change time, so its change
// is found.
TEST(OutsideChangeTest, AChangeThatSetsTheModificationTimeBackIsFoundInASettledFile) {
    test::TempWorkDir dir;
    const QByteArray loaded = EncodeDatabase(StoreOf(2, QStringLiteral("loaded")));
    dir.write(kDatabase, loaded);
    ::sleep(3);  // the file settles: its last change is past the racy interval
    RecipeStore store;
    test::ScriptedMessageBox box;
    FileFingerprint read;
    ASSERT_EQ(LoadDatabase(store, kDatabase, box, &read), LoadOutcome::Loaded);
    EXPECT_FALSE(FileChangedSince(read, kDatabase, kDatabaseBytes));
    DatabaseTarget target(kDatabase);
    target.rememberRead(read);

    QByteArray theirs = loaded;
    theirs.replace(2, 6, "edited");
    InAnotherProcess([&] {
        struct stat before {};
        ::stat("brodelia.dat", &before);
        WriteFile(QStringLiteral("brodelia.dat"), theirs);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        if (::utimensat(AT_FDCWD, "brodelia.dat", times, 0) != 0) std::_Exit(4);
    });
    EXPECT_EQ(target.save(StoreOf(3), box), 0);

    const QStringList aside = Aside(dir, "brodelia-changed-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), theirs);
    EXPECT_EQ(box.shown().size(), 1u);
}

TEST(OutsideChangeTest, AFileMadeWhereNoneWasIsKeptToo) {
    test::TempWorkDir dir;
    RecipeStore store;
    test::ScriptedMessageBox box;
    FileFingerprint read;
    ASSERT_EQ(LoadDatabase(store, kDatabase, box, &read), LoadOutcome::Missing);
    box.clear();
    DatabaseTarget target(kDatabase);
    target.rememberRead(read);

    InAnotherProcess([] { WriteFile(QStringLiteral("brodelia.dat"), kOtherProgram); });
    EXPECT_EQ(target.save(StoreOf(1), box), 0);

    const QStringList aside = Aside(dir, "brodelia-changed-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), kOtherProgram);
    EXPECT_EQ(dir.read(kDatabase), BytesOf(StoreOf(1)));
    EXPECT_EQ(box.shown().size(), 1u);
}

// The exit copy is checked against what this run last wrote to it; a change
// between two of its saves is kept, and the saves after it just save.
TEST(OutsideChangeTest, TheExitCopyIsCheckedAgainstItsLastWrite) {
    test::TempWorkDir dir;
    const QString exitCopy = QStringLiteral("brodback.dat");
    DatabaseTarget target(exitCopy);
    test::ScriptedMessageBox box;
    ASSERT_EQ(target.save(StoreOf(1), box), 0);
    ASSERT_EQ(box.shown().size(), 0u);

    InAnotherProcess([] { WriteFile(QStringLiteral("brodback.dat"), kOtherProgram); });
    EXPECT_EQ(target.save(StoreOf(2), box), 0);
    EXPECT_EQ(target.save(StoreOf(3), box), 0);

    const QStringList aside = Aside(dir, "brodback-changed-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), kOtherProgram);
    EXPECT_EQ(dir.read(exitCopy), BytesOf(StoreOf(3)));
    EXPECT_EQ(box.shown().size(), 1u);
}

// The file behind a link is the one changed: it is set aside in its own
// folder and the link stays a link.
TEST(OutsideChangeTest, TheFileBehindALinkIsSetAsideAndTheLinkStays) {
    test::TempWorkDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    dir.write(QStringLiteral("shared/recipes.dat"), BytesOf(StoreOf(1)));
    ASSERT_TRUE(QFile::link(QStringLiteral("shared/recipes.dat"), dir.filePath(kDatabase)));
    RecipeStore store;
    test::ScriptedMessageBox box;
    FileFingerprint read;
    ASSERT_EQ(LoadDatabase(store, kDatabase, box, &read), LoadOutcome::Loaded);
    DatabaseTarget target(kDatabase);
    target.rememberRead(read);

    InAnotherProcess([] { WriteFile(QStringLiteral("shared/recipes.dat"), kOtherProgram); });
    EXPECT_EQ(target.save(StoreOf(2), box), 0);

    EXPECT_TRUE(QFileInfo(dir.filePath(kDatabase)).isSymLink());
    EXPECT_EQ(dir.read(QStringLiteral("shared/recipes.dat")), BytesOf(StoreOf(2)));
    const QStringList aside = QDir(dir.filePath(QStringLiteral("shared")))
                                  .entryList({QStringLiteral("recipes-changed-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(QStringLiteral("shared/") + aside[0]), kOtherProgram);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.shown()[0].prompt.contains(QStringLiteral("shared/") + aside[0]));
}

// A file the user may not write is not replaced, whatever the folder allows:
// the open step fails with the write-error box and the file stays as it was.
struct ProtectedCase {
    const char* what;
    QString fileName;
    mode_t mode;
    bool asNobody;  // in a folder anyone may write, as a plain overwrite would meet it
    DatabaseTarget::Keep keep = DatabaseTarget::Keep::Nothing;
};

void PrintTo(const ProtectedCase& c, std::ostream* out) { *out << c.what; }

class WriteProtectedTest : public ::testing::TestWithParam<ProtectedCase> {};

TEST_P(WriteProtectedTest, IsNotReplacedAndTheWriteErrorBoxSaysSo) {
    const ProtectedCase& c = GetParam();
    if (c.asNobody && !test::CanDropToNobody())
        GTEST_SKIP() << "needs root to run a child as nobody";
    test::TempWorkDir dir;
    const QByteArray old = BytesOf(StoreOf(2, QStringLiteral("old")));
    dir.write(c.fileName, old);
    const QByteArray path = QFile::encodeName(dir.filePath(c.fileName));
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    const test::ChildEnd end = test::RunInChild([&] {
        if (c.asNobody) test::DropToNobody();
        test::ScriptedMessageBox box;
        box.answer(MessageAnswer::Retry);
        box.answer(MessageAnswer::Ignore);
        DatabaseTarget target(c.fileName);
        target.keepExistingFile(c.keep);
        const qint16 writeFailed = target.save(StoreOf(3), box);
        if (writeFailed != 1 || box.shown().size() != 2) return 1;
        for (const MessageRecord& shown : box.shown()) {
            if (shown.prompt != u"brodelia File '"_qs + c.fileName + u"' cannot write."_qs)
                return 2;
        }
        return 0;
    });

    EXPECT_TRUE(end.exited) << c.what;
    EXPECT_EQ(end.code, 0) << c.what;
    EXPECT_EQ(dir.read(c.fileName), old) << c.what;
    EXPECT_EQ(Entries(dir.path()), QStringList{c.fileName}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProtectedTest,
    ::testing::Values(
        ProtectedCase{"the collection at 0444", QStringLiteral("brodelia.dat"), 0444, false},
        ProtectedCase{"the exit copy at 0444", QStringLiteral("brodback.dat"), 0444, false},
        ProtectedCase{"the collection at 0444 as nobody", QStringLiteral("brodelia.dat"), 0444,
                      true},
        ProtectedCase{"another user's file at 0644 as nobody", QStringLiteral("brodelia.dat"), 0644,
                      true},
        // Nor is it moved out of the way to be replaced.
        ProtectedCase{"an unreadable collection at 0444", QStringLiteral("brodelia.dat"), 0444,
                      false, DatabaseTarget::Keep::Unreadable}),
    test::NameByWhat());

// A sparse file of 10 GB apparent size with a good count in front: no table
// is that large, so it is unreadable, set aside by the first save (a rename,
// no copy), and the save writes only its own table.
TEST(SparseFileTest, AFileFarLargerThanATableIsUnreadableAndSetAsideNeverCopied) {
    test::TempWorkDir dir;
    const QByteArray front = BytesOf(StoreOf(2, QStringLiteral("front")));
    dir.write(kDatabase, front);
    const qint64 apparent = qint64(10) << 30;
    ASSERT_EQ(::truncate(QFile::encodeName(dir.filePath(kDatabase)).constData(), off_t(apparent)),
              0);

    RecipeStore store;
    test::ScriptedMessageBox box;
    EXPECT_EQ(LoadDatabase(store, kDatabase, box), LoadOutcome::Unreadable);
    EXPECT_EQ(store.recipeCount, 0);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].title, QStringLiteral("Read ERROR"));

    DatabaseTarget target(kDatabase);
    target.keepExistingFile(DatabaseTarget::Keep::Unreadable);
    EXPECT_EQ(target.save(StoreOf(1), box), 0);

    EXPECT_EQ(dir.read(kDatabase), BytesOf(StoreOf(1)));
    const QStringList aside = Aside(dir, "brodelia-unreadable-*.dat");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(QFileInfo(dir.filePath(aside[0])).size(), apparent);
    QFile kept(dir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.read(front.size()), front);
}

// The holes of a sparse file within a table's size stay holes in the new file.
TEST(SparseFileTest, TheHolesOfTheOldFileAreNotCopiedAsBytes) {
    test::TempWorkDir dir;
    const QByteArray front = BytesOf(StoreOf(1, QStringLiteral("front")));
    dir.write(kDatabase, front);
    const QByteArray path = QFile::encodeName(dir.filePath(kDatabase));
    ASSERT_EQ(::truncate(path.constData(), off_t(kDatabaseBytes)), 0);
    test::ScriptedMessageBox box;

    EXPECT_EQ(SaveDatabase(StoreOf(1), kDatabase, box), 0);

    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_size, kDatabaseBytes);
    EXPECT_LT(qint64(status.st_blocks) * 512, kDatabaseBytes / 4);
    EXPECT_EQ(dir.read(kDatabase).left(front.size()), BytesOf(StoreOf(1)));
}

// Only bytes a save keeps are copied: nothing beyond the last position.
TEST(SparseFileTest, BytesBeyondTheLastPositionAreNotCarriedOver) {
    test::TempWorkDir dir;
    dir.write(kDatabase, BytesOf(StoreOf(1)) + QByteArray(kDatabaseBytes, 'x'));
    test::ScriptedMessageBox box;

    EXPECT_EQ(SaveDatabase(StoreOf(1), kDatabase, box), 0);

    EXPECT_EQ(QFileInfo(dir.filePath(kDatabase)).size(), kDatabaseBytes);
}

// New files of saves that were cut short (a kill, a power cut) are removed by
// the first save; other files, and other targets' leftovers, stay.
TEST(LeftoverTest, TheFirstSaveRemovesItsTargetsLeftoversOnly) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral(".brodelia.dat.new-1a2b3c"), QByteArray(5000, 'a'));
    dir.write(QStringLiteral(".brodelia.dat.new-zz"), QByteArray());
    dir.write(QStringLiteral(".brodback.dat.new-1a2b3c"), "b");
    dir.write(QStringLiteral("brodelia.dat.new-notours"), "c");
    DatabaseTarget target(kDatabase);
    test::ScriptedMessageBox box;

    EXPECT_EQ(target.save(StoreOf(1), box), 0);

    EXPECT_EQ(Entries(dir.path()),
              QStringList({QStringLiteral(".brodback.dat.new-1a2b3c"), kDatabase,
                           QStringLiteral("brodelia.dat.new-notours")}));
    EXPECT_EQ(box.shown().size(), 0u);
}

}  // namespace
}  // namespace brodelia

// The lock follows the files a run writes: the folder that really holds each
// one after its links, and the file itself where that folder cannot be read;
// two names of one file are refused.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "casename.h"
#include "common/regularfile.h"
#include "filefaults.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "store/folderlock.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using Refusal = FolderLock::Refusal;

RecipeStore StoreOf(int count) {
    RecipeStore store;
    for (int k = 1; k <= count; ++k) {
        store.table.storeField(k, RecipeField::Name, QStringLiteral("recipe %1").arg(k));
    }
    store.recipeCount = qint16(count);
    return store;
}

// Another process that runs `setUp`, takes the lock of `fileNames`, runs
// `whileHeld` and holds the lock until it is killed.
class LockHolder {
public:
    LockHolder(const QStringList& fileNames, const std::function<void()>& setUp = {},
               const std::function<void()>& whileHeld = {}) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        m_child = std::make_unique<test::ChildProcess>([&] {
            if (setUp) setUp();
            const FolderLock::Taken taken = FolderLock::acquireFor(fileNames);
            if (taken.lock && whileHeld) whileHeld();
            const char held = taken.lock ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) return;
            for (;;) ::pause();
        });
        if (::read(ready[0], &m_held, 1) != 1) m_held = 0;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    bool holds() const { return m_held == 'y'; }
    void end() { m_child.reset(); }

private:
    std::unique_ptr<test::ChildProcess> m_child;
    char m_held = 0;
};

// A folder A with the real file, and a folder B whose brodelia.dat is a link
// into A: a window in A and a second program in B share one file, so they
// share one lock.
TEST(FileLockTest, ALinkIntoAnotherFolderMeetsTheLockOfTheFolderThatHoldsTheFile) {
    test::TempWorkDir dir;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("a")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("b")));
    dir.write(QStringLiteral("a/brodelia.dat"), EncodeDatabase(StoreOf(1)));
    ASSERT_TRUE(QFile::link(QStringLiteral("../a/brodelia.dat"), QStringLiteral("b/brodelia.dat")));
    LockHolder window({QStringLiteral("a/brodelia.dat"), QStringLiteral("a/brodback.dat")});
    ASSERT_TRUE(window.holds());

    const FolderLock::Taken taken = FolderLock::acquireFor({QStringLiteral("b/brodelia.dat")});

    EXPECT_FALSE(taken.lock);
    EXPECT_EQ(taken.refusal, Refusal::InUse);
    EXPECT_EQ(taken.folder, QDir(dir.filePath(QStringLiteral("a"))).canonicalPath());
    // The link's own folder is free: nothing of it is written.
    EXPECT_TRUE(FolderLock::tryAcquire(dir.filePath(QStringLiteral("b"))));
    test::ScriptedMessageBox box;
    ReportLockRefused(box, taken);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.shown()[0].prompt.contains(taken.folder));

    window.end();
    EXPECT_TRUE(FolderLock::acquireFor({QStringLiteral("b/brodelia.dat")}).lock);
}

struct SameFileCase {
    const char* what;
    bool (*make)();
};

void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.what; }

bool SymbolicLink() {
    return QFile::link(QStringLiteral("brodelia.dat"), QStringLiteral("brodback.dat"));
}
bool HardLink() { return ::link("brodelia.dat", "brodback.dat") == 0; }
bool LinkToNothingYet() {
    return QFile::remove(QStringLiteral("brodelia.dat")) &&
           QFile::link(QStringLiteral("./brodelia.dat"), QStringLiteral("brodback.dat"));
}

class SameFileTest : public ::testing::TestWithParam<SameFileCase> {};

// Two of the names this run writes are one file: the exit copy would write
// over the collection. The run is refused before it touches a file.
TEST_P(SameFileTest, IsRefusedAndNamesBoth) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), EncodeDatabase(StoreOf(1)));
    ASSERT_TRUE(GetParam().make());

    const FolderLock::Taken taken =
        LockWorkingFolder({QStringLiteral("brodelia.dat"), QStringLiteral("brodback.dat")});

    EXPECT_FALSE(taken.lock);
    EXPECT_EQ(taken.refusal, Refusal::SameFile);
    test::ScriptedMessageBox box;
    ReportLockRefused(box, taken);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].prompt,
              QStringLiteral("'brodelia.dat' と 'brodback.dat' は同じファイルです。\n"
                             "同じファイルを二つの役に使うことはできません。"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SameFileTest,
                         ::testing::Values(SameFileCase{"a symbolic link", SymbolicLink},
                                           SameFileCase{"a hard link", HardLink},
                                           SameFileCase{"a link to a file not there yet",
                                                        LinkToNothingYet}),
                         test::NameByWhat());

// A folder nobody may list but anyone may enter and write (733): the lock is
// on the file itself, and a save that renames a new file in keeps it locked.
class UnreadableFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run a child as nobody";
        m_folder = QDir::tempPath() + QStringLiteral("/brodelia-733-%1").arg(::getpid());
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_file = m_folder + QStringLiteral("/brodelia.dat");
    }
    void TearDown() override {
        if (m_folder.isEmpty()) return;
        ::chmod(QFile::encodeName(m_folder).constData(), 0755);
        QDir(m_folder).removeRecursively();
    }
    void closeTheFolder() { ::chmod(QFile::encodeName(m_folder).constData(), 0733); }
    // The lock as the user nobody meets it, in a child process.
    Refusal refusalAsNobody() const {
        const test::ChildEnd end = test::RunInChild([&] {
            test::DropToNobody();
            return int(FolderLock::acquireFor({m_file}).refusal);
        });
        return end.exited ? Refusal(end.code) : Refusal::None;
    }

    QString m_folder;
    QString m_file;
};

TEST_F(UnreadableFolderTest, TheFileItselfIsLockedAndStaysLockedThroughASave) {
    {
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeDatabase(StoreOf(1)));
    }
    ::chmod(QFile::encodeName(m_file).constData(), 0666);
    closeTheFolder();
    ASSERT_EQ(refusalAsNobody(), Refusal::None);

    const QString file = m_file;
    // The holder saves once it holds the lock: the save's new file takes the
    // old one's place, and the lock with it.
    LockHolder first({file}, test::DropToNobody, [file] {
        test::ScriptedMessageBox box;
        if (SaveDatabase(StoreOf(2), file, box) != 0) std::_Exit(3);
    });
    ASSERT_TRUE(first.holds());
    ASSERT_EQ(ReadRegularFile(file).bytes, EncodeDatabase(StoreOf(2)));

    EXPECT_EQ(refusalAsNobody(), Refusal::InUse);
    first.end();
    EXPECT_EQ(refusalAsNobody(), Refusal::None);
}

// With no file to lock and no folder to lock, a run would be unlocked: it is
// refused instead.
TEST_F(UnreadableFolderTest, WithoutTheFileNothingCanBeLockedAndTheRunIsRefused) {
    closeTheFolder();
    EXPECT_EQ(refusalAsNobody(), Refusal::CannotLock);
}

}  // namespace
}  // namespace brodelia

// The import writes the collection only as the window would: under the lock
// of the folder that really holds it, never over a file it may not write or
// that changed since its read, and it says what it did even when the last
// step of the save failed after the file was written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "databasebytes.h"
#include "exchangefixtures.h"
#include "filefaults.h"
#include "programrun.h"
#include "store/databasefile.h"
#include "store/folderlock.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::RunProgram;
using test::Utf8;

const QString kDatabase = QStringLiteral("brodelia.dat");

QByteArray TwoRecipesJson() {
    return Utf8(
        uR"([{"@type": "Recipe", "name": "カレー"}, {"@type": "Recipe", "name": "うどん"}])");
}

int CountOf(const QByteArray& file) { return int(uchar(file[0])) + 256 * int(uchar(file[1])); }

// The folder's flush fails after the rename: the recipes are in the file, so
// the import says they were added, and says what failed.
TEST(ImportOutcome, AFolderThatCannotBeFlushedAfterTheRenameStillReportsTheRecipesAdded) {
    test::TempWorkDir dir;
    dir.write(kDatabase, test::DatabaseBytes(0));
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::FaultEnvironment faults = test::FaultsForChild("folder-sync=1");

    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("in.json")},
                   {QString::fromLatin1(faults.preload), QString::fromLatin1(faults.faults),
                    QString::fromLatin1(faults.sanitizer)});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("2 added, 0 skipped"))) << run.out.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("nothing imported"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("'brodelia.dat' は保存しましたが、")))
        << run.err.toStdString();
    EXPECT_EQ(CountOf(dir.read(kDatabase)), 2);
}

// The flush of the new file fails: nothing is written, and the import says so.
TEST(ImportOutcome, AFailedFlushOfTheNewFileImportsNothing) {
    test::TempWorkDir dir;
    const QByteArray collection = test::DatabaseBytes(0);
    dir.write(kDatabase, collection);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    const test::FaultEnvironment faults = test::FaultsForChild("file-sync=1");

    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("in.json")},
                   {QString::fromLatin1(faults.preload), QString::fromLatin1(faults.faults),
                    QString::fromLatin1(faults.sanitizer)});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("could not be written; nothing imported")))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(kDatabase), collection);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A collection the user may not write, in a folder anyone may write: the
// import leaves it as it was and imports nothing.
TEST(ImportProtection, AWriteProtectedCollectionIsLeftAsItWas) {
    if (!test::CanDropToNobody()) GTEST_SKIP() << "needs root to run the program as nobody";
    test::TempWorkDir dir;
    const QByteArray collection = test::DatabaseBytes(0);
    dir.write(kDatabase, collection);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    ::chmod(QFile::encodeName(dir.filePath(kDatabase)).constData(), 0444);
    ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("in.json"))).constData(), 0644);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);

    const test::ProgramRun run =
        test::RunProgramAsNobody({QStringLiteral("import"), QStringLiteral("in.json")});

    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia File 'brodelia.dat' cannot write.")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("nothing imported")));
    EXPECT_FALSE(run.out.contains(QStringLiteral("added")));
    EXPECT_EQ(dir.read(kDatabase), collection);
}

// A window holds folder A; an import through a link in folder B writes the
// same file, so it meets the window's lock and is refused.
TEST(ImportLock, ThroughALinkIntoAWindowsFolderIsRefused) {
    test::TempWorkDir dir;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("a")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("b")));
    const QByteArray collection = test::DatabaseBytes(0);
    dir.write(QStringLiteral("a/brodelia.dat"), collection);
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());
    ASSERT_TRUE(QFile::link(QStringLiteral("../a/brodelia.dat"), QStringLiteral("b/brodelia.dat")));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    test::ChildProcess window([&] {
        const FolderLock::Taken taken = FolderLock::acquireFor(
            {QStringLiteral("a/brodelia.dat"), QStringLiteral("a/brodback.dat")});
        const char held = taken.lock ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) return;
        for (;;) ::pause();
    });
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    const test::ProgramRun run =
        RunProgram({QStringLiteral("import"), QStringLiteral("--db"),
                    QStringLiteral("b/brodelia.dat"), QStringLiteral("in.json")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("are open in a Brodelia window")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir(QStringLiteral("a")).canonicalPath()))
        << run.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("a/brodelia.dat")), collection);
    ::close(ready[0]);
    ::close(ready[1]);
}

// The new files of saves that were cut short: check lists them, the next
// import removes them.
TEST(Leftovers, CheckListsThemAndTheNextSaveRemovesThem) {
    test::TempWorkDir dir;
    dir.write(kDatabase, test::DatabaseBytes(0));
    dir.write(QStringLiteral(".brodelia.dat.new-3kx9q1"), QByteArray(2276, 'x'));
    dir.write(QStringLiteral("in.json"), TwoRecipesJson());

    const test::ProgramRun check = RunProgram({QStringLiteral("check")});
    EXPECT_TRUE(check.out.contains(QStringLiteral(
        "left over from a save that was cut short: ./.brodelia.dat.new-3kx9q1 (2276 bytes; the "
        "next save removes it)")))
        << check.out.toStdString();

    const test::ProgramRun import =
        RunProgram({QStringLiteral("import"), QStringLiteral("in.json")});
    EXPECT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_FALSE(dir.exists(QStringLiteral(".brodelia.dat.new-3kx9q1")));
    EXPECT_FALSE(RunProgram({QStringLiteral("check")}).out.contains(QStringLiteral("left over")));
}

}  // namespace
}  // namespace brodelia

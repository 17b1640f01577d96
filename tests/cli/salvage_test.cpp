/*
 * Runs the salvage command on damaged database files and checks what it saves, what it reports and
 * what it leaves alone. The parameterised test compares the new file byte for byte with the start
 * of the broken one, then loads it through LoadDatabase, the loader the window relies on. The
 * other tests cover refusals: an output that exists, the input under another name, a dangling link
 * and an input that is missing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "databasebytes.h"
#include "programrun.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "tempworkdir.h"
#include "textlist.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;
using test::RunProgram;

// Numbers the names from 1, dish1, dish2 and so on, so that the records differ and a lost or
// swapped one shows in the comparison. It writes no count; the caller puts that in front.
QByteArray Named(int n, const QByteArray& prefix = "dish") {
    QByteArray out;
    for (int k = 1; k <= n; ++k)
        out += RecordBytes({{RecipeField::Name, prefix + QByteArray::number(k)}});
    return out;
}

struct SalvageCase {
    const char* name;
    QByteArray file;
    // The records saved: whole ones only, no more than a count that is not negative, and at most
    // 1000.
    int kept;
    // Parts of the report, each looked for anywhere in standard output; an empty list checks none.
    test::TextList lines;
};

void PrintTo(const SalvageCase& c, std::ostream* out) { *out << c.name; }

class SalvageFiles : public ::testing::TestWithParam<SalvageCase> {};

TEST_P(SalvageFiles, WritesTheWholeRecordsToANewFileTheWindowLoads) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("broken.dat"), GetParam().file);
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("salvage"), QStringLiteral("broken.dat"), QStringLiteral("new.dat")});
    // ASSERT, since without a successful run there is no new file worth comparing.
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    for (const QString& line : GetParam().lines)
        EXPECT_TRUE(run.out.contains(line)) << run.out.toStdString();
    // The input must come through unchanged.
    EXPECT_EQ(dir.read(QStringLiteral("broken.dat")), GetParam().file);

    const QByteArray saved = dir.read(QStringLiteral("new.dat"));
    const int kept = GetParam().kept;
    // A corrected count, then the kept records exactly as they stood after the old count. For 3
    // kept records that is 3 * 2276 = 6828 bytes from offset 2.
    EXPECT_EQ(saved, DatabaseBytes(qint16(kept)) +
                         GetParam().file.mid(2, qsizetype(kept) * test::kRecordBytes));
    RecipeStore store;
    test::ScriptedMessageBox box;
    LoadDatabase(store, QStringLiteral("new.dat"), box);
    // A message box would mean that the loader still found something to complain about.
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(store.recipeCount, kept);
}

// A count of 7 over 3 records keeps 3, and a count of -2 over 2 records keeps both. A count of 1
// over 2 records keeps 1 and drops the other's 2276 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, SalvageFiles,
    ::testing::Values(
        SalvageCase{"CountLargerThanTheRecords",
                    DatabaseBytes(7) + Named(3),
                    3,
                    {"kept: records 1 to 3 of broken.dat, written to new.dat",
                     "the count says 7 records, but only 3 whole records are present"}},
        SalvageCase{"CutInsideARecord",
                    DatabaseBytes(3) + Named(2) + QByteArray(500, 'x'),
                    2,
                    {"dropped: a record cut off after 500 of its 2276 bytes"}},
        SalvageCase{
            "NegativeCount", DatabaseBytes(-2) + Named(2), 2, {"the count is negative (-2)"}},
        SalvageCase{"MoreThanTheTableHolds",
                    DatabaseBytes(1002) + Named(1002),
                    1000,
                    {"dropped: records 1001 to 1002, beyond the 1000 the table holds"}},
        SalvageCase{"KeepsBytesThatAreNoCharacter",
                    DatabaseBytes(9) + RecordBytes({{RecipeField::Name, "\xED\x40\xFD"}}),
                    1,
                    {}},
        SalvageCase{"Readable",
                    DatabaseBytes(1) + Named(2),
                    1,
                    {"dropped: 2276 bytes after the counted records"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Salvage, NeverWritesOverAFile) {
    test::TempWorkDir dir;
    const QByteArray file = DatabaseBytes(5) + Named(1);
    dir.write(QStringLiteral("broken.dat"), file);
    dir.write(QStringLiteral("taken.dat"), "mine");

    const test::ProgramRun taken = RunProgram(
        {QStringLiteral("salvage"), QStringLiteral("broken.dat"), QStringLiteral("taken.dat")});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_TRUE(taken.err.contains(QStringLiteral("taken.dat exists already")))
        << taken.err.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("taken.dat")), "mine");

    // A hard link is the same file under a second name, so comparing the paths as text would not
    // notice it. The refusal exits with 2, where another file in the way gives 1.
    ASSERT_EQ(::link("broken.dat", "linked.dat"), 0);
    for (const QString& same : {QStringLiteral("./broken.dat"), QStringLiteral("linked.dat")}) {
        const test::ProgramRun itself =
            RunProgram({QStringLiteral("salvage"), QStringLiteral("broken.dat"), same});
        EXPECT_EQ(itself.exitCode, 2) << same.toStdString();
        EXPECT_TRUE(itself.err.contains(QStringLiteral("OUT is FILE itself")))
            << itself.err.toStdString();
    }
    EXPECT_EQ(dir.read(QStringLiteral("broken.dat")), file);
}

// A link at OUT that leads nowhere is refused as any OUT that is there:
// following it would create a file wherever the link leads.
TEST(Salvage, NeverWritesThroughALinkThatLeadsNowhere) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("broken.dat"), DatabaseBytes(5) + Named(1));
    // The folder has to exist: without it, writing through the link would fail anyway and the test
    // would prove nothing.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("elsewhere")));
    ASSERT_EQ(::symlink("elsewhere/planted.dat", "new.dat"), 0);

    const test::ProgramRun run = RunProgram(
        {QStringLiteral("salvage"), QStringLiteral("broken.dat"), QStringLiteral("new.dat")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("new.dat exists already")))
        << run.err.toStdString();
    // The link itself must still be there, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(QStringLiteral("new.dat")).isSymLink());
    EXPECT_EQ(QDir(QStringLiteral("elsewhere"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST(Salvage, ReportsAFileItCannotRead) {
    test::TempWorkDir dir;
    const test::ProgramRun run = RunProgram(
        {QStringLiteral("salvage"), QStringLiteral("none.dat"), QStringLiteral("new.dat")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("none.dat: not readable: no such file")))
        << run.err.toStdString();
    // A failed read must not leave an output file behind.
    EXPECT_FALSE(dir.exists(QStringLiteral("new.dat")));
}

}  // namespace
}  // namespace brodelia

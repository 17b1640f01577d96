/*
 * Runs the program with `check`, with wrong arguments and with help options, and judges each run
 * by its exit status, its output text and, for commands on files, what is left on disk. The three
 * statuses are kept apart: 0 for a file the window would load, 1 for one it would not load or that
 * cannot be read, 2 for a command line that makes no sense. Tests that touch files first create a
 * TempWorkDir, since the program and the relative paths in the tests both rely on it being the
 * current folder. Tables of cases feed the two parameterised tests, and the single tests cover
 * missing files, special files and help.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "databasebytes.h"
#include "programrun.h"
#include "tempworkdir.h"
#include "textlist.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;
using test::RunProgram;

// One whole brodelia.dat and what the report must say of it. The report may hold more than
// `lines`, as each is looked for on its own and in no order.
struct CheckCase {
    const char* name;
    QByteArray file;
    int exitCode;
    test::TextList lines;  // each must appear in the report
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case is shown as raw bytes instead of its name.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckFiles : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFiles, ReportsAndNeverWrites) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), GetParam().file);
    // No file is named here, so the program falls back to brodelia.dat in the current folder, the
    // one just written.
    const test::ProgramRun run = RunProgram({QStringLiteral("check")});
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.out.toStdString() << run.err.toStdString();
    for (const QString& line : GetParam().lines)
        EXPECT_TRUE(run.out.contains(line)) << run.out.toStdString();
    // A check only reads, even when the file is damaged: the bytes must be the same afterwards,
    // and the folder must still list one entry, the collection itself.
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), GetParam().file);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

// Two default records with no count before them. The cases put their own count in front, so that
// it can disagree with the records that follow.
QByteArray TwoRecords() { return RecordBytes() + RecordBytes(); }

// Bytes after the last counted record are reported but do no harm: "leftover" gives 8 trailing
// bytes and status 0. Bytes outside the code page are harmless too, and only the two \xFD are
// counted, not the " ok" after them. A count above the records present is damage: 3 against 2
// whole records, with the 3 bytes of "cut" left over. A negative count and a file too short to
// hold a count also end with 1. The case names become test names, so they hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckFiles,
    ::testing::Values(
        CheckCase{"Readable",
                  DatabaseBytes(2, {RecordBytes({{RecipeField::Name, "Curry"}}), RecordBytes()}) +
                      "leftover",
                  0,
                  {"brodelia.dat: the window loads it: 2 recipes", "count: 2",
                   "whole records present: 2", "trailing bytes: 8"}},
        CheckCase{"ForeignBytes",
                  DatabaseBytes(1, {RecordBytes({{RecipeField::Name, "Curry"},
                                                 {RecipeField::Method, "\xFD\xFD ok"}})}),
                  0,
                  {"record 1 (Curry): Method holds 2 bytes that are not code page 932"}},
        CheckCase{"CountLargerThanTheRecords",
                  DatabaseBytes(3) + TwoRecords() + "cut",
                  1,
                  {"damaged, the window does not load it: the count says 3 records, but only 2 "
                   "whole records are present",
                   "trailing bytes: 3"}},
        CheckCase{
            "NegativeCount", DatabaseBytes(-1) + TwoRecords(), 1, {"the count is negative (-1)"}},
        CheckCase{"Empty", QByteArray(), 1, {"too few for the count"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Check, SaysWhenThereIsNoFileToRead) {
    test::TempWorkDir dir;
    // A file named on the command line takes the place of the default. Being unreadable is a
    // result of the check, so it is expected on standard output, not on standard error.
    const test::ProgramRun run = RunProgram({QStringLiteral("check"), QStringLiteral("other.dat")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("other.dat: not readable: no such file")))
        << run.out.toStdString();
    // Opening for reading must not create the file that was missing.
    EXPECT_FALSE(dir.exists(QStringLiteral("other.dat")));
}

// Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does here. The
// program has to look at the kind of file before it opens it, or this test would hang.
TEST(Check, RefusesAFifoOrAFolderWithoutWaitingOnIt) {
    test::TempWorkDir dir;
    // Without the FIFO the first round would test a missing file instead, so the test stops here
    // if it cannot be made.
    ASSERT_EQ(::mkfifo("brodelia.dat", 0600), 0);
    QDir().mkdir(QStringLiteral("folder.dat"));
    for (const char* name : {"brodelia.dat", "folder.dat"}) {
        const test::ProgramRun run = RunProgram({QStringLiteral("check"), QLatin1String(name)});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_TRUE(run.out.contains(QStringLiteral("not readable: not a regular file")))
            << run.out.toStdString();
    }
}

struct UsageCase {
    const char* name;
    test::TextList arguments;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class BadUsage : public ::testing::TestWithParam<UsageCase> {};

// Status 2 is for the command line alone. The usage goes to standard error, and the folder stays
// empty because the arguments are refused before any output is written.
TEST_P(BadUsage, EndsWithStatusTwoAndTheUsage) {
    test::TempWorkDir dir;
    const test::ProgramRun run = RunProgram(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage: brodelia"))) << run.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Each row breaks one rule: too many or too few file names, an unknown option or format, or an
// option at the end with no value after it. "-" stands for standard output, which other formats
// accept but PDF does not.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadUsage,
    ::testing::Values(UsageCase{"CheckTwoFiles", {"check", "a.dat", "b.dat"}},
                      UsageCase{"CheckUnknownOption", {"check", "--fast"}},
                      UsageCase{"SalvageOneFile", {"salvage", "a.dat"}},
                      UsageCase{"ExportWithoutFormat", {"export", "out.json"}},
                      UsageCase{"ExportUnknownFormat", {"export", "--format", "xml", "out.xml"}},
                      UsageCase{"ExportPdfToStandardOutput", {"export", "--format", "pdf", "-"}},
                      UsageCase{"ImportNothing", {"import"}},
                      UsageCase{"ImportDbWithoutValue", {"import", "in.json", "--db"}},
                      UsageCase{"ImportEncodingWithoutValue", {"import", "in.json", "--encoding"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Help, ListsEveryCommand) {
    const test::ProgramRun run = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line :
         {"brodelia check [FILE]", "brodelia salvage FILE OUT",
          "brodelia export --format json|mealmaster|csv|text|pdf [--db FILE] OUT",
          "brodelia import [--db FILE] [--dry-run] [--strict] [--encoding NAME] IN",
          "brodelia --help-file"}) {
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line;
    }
    // Help asked of one command starts with that command's own line, not with the list of all
    // commands.
    const test::ProgramRun one = RunProgram({QStringLiteral("import"), QStringLiteral("--help")});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_TRUE(one.out.startsWith(QStringLiteral("brodelia import"))) << one.out.toStdString();
}

TEST(Help, IsInJapaneseWhereTheLocaleIsJapanese) {
    // LC_ALL and LC_MESSAGES outrank LANG, and an empty value counts as unset. Emptying them, and
    // LANGUAGE too, lets LANG alone decide, whatever the machine running the test has set.
    const QStringList japanese = {QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
                                  QStringLiteral("LANGUAGE="), QStringLiteral("LANG=ja_JP.UTF-8")};
    const test::ProgramRun overview = RunProgram({QStringLiteral("--help")}, japanese);
    EXPECT_TRUE(overview.out.startsWith(QString::fromUtf16(u"使いかた: brodelia")))
        << overview.out.toStdString();
    // Only the prose is translated: the command lines stay the same in both languages, as they are
    // what the user types.
    EXPECT_TRUE(overview.out.contains(
        QStringLiteral("brodelia import [--db FILE] [--dry-run] [--strict] [--encoding NAME] IN")));
    const test::ProgramRun one =
        RunProgram({QStringLiteral("import"), QStringLiteral("--help")}, japanese);
    EXPECT_TRUE(one.out.contains(QString::fromUtf16(u"--strict では1品でも読めなければ")))
        << one.out.toStdString();
}

// -h is --help, for the program and for each command alike.
TEST(Help, TheShortOptionPrintsTheSameUsage) {
    // The empty list stands for the program itself, so that round compares plain --help with plain
    // -h.
    for (const QStringList& command :
         {QStringList(), QStringList{QStringLiteral("check")},
          QStringList{QStringLiteral("salvage")}, QStringList{QStringLiteral("export")},
          QStringList{QStringLiteral("import")}}) {
        const test::ProgramRun full = RunProgram(command + QStringList{QStringLiteral("--help")});
        const test::ProgramRun brief = RunProgram(command + QStringList{QStringLiteral("-h")});
        const std::string what =
            (command + QStringList{QStringLiteral("-h")}).join(u' ').toStdString();
        EXPECT_EQ(brief.exitCode, 0) << what << "\n" << brief.err.toStdString();
        // Two empty outputs would also be equal, so the comparison below proves something only if
        // there is text.
        EXPECT_FALSE(brief.out.isEmpty()) << what;
        EXPECT_EQ(brief.out, full.out) << what;
    }
}

TEST(Help, TheHelpFileOptionStillSaysWhereTheHelpFileIs) {
    const test::ProgramRun run = RunProgram({QStringLiteral("--help-file")});
    // Only the end of the path is fixed, as the folder depends on where the program is installed.
    // The line break after it is trimmed first.
    EXPECT_TRUE(run.out.trimmed().endsWith(QStringLiteral("brodelia.hlp")))
        << run.out.toStdString();
}

}  // namespace
}  // namespace brodelia

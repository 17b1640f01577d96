// Which first arguments start the window and which are usage errors, run as
// the real program without a display: a window it tried to open would abort.

#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <vector>

#include "common/programversion.h"
#include "programrun.h"
#include "tempworkdir.h"
#include "textlist.h"

namespace brodelia {
namespace {

// Runs the program with every variable removed that could give Qt a display or a platform. A run
// that goes on to open a window then aborts and comes back with `crashed` set, which is how the
// tests tell a window from a usage error.
test::ProgramRun RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRODELIA_PROGRAM), arguments);
    // Standard input ends at once, so a command that reads it cannot wait for more.
    process.closeWriteChannel();
    test::ProgramRun run;
    // -1 waits without a limit. False means that the program did not start, and the run is
    // returned with its initial values.
    if (!process.waitForFinished(-1)) return run;
    // The exit code means nothing after a crash, so the crash is kept as a fact of its own.
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// `says` is the message after the "brodelia: " prefix, or only the first part of it, as in
// "--version takes no".
struct UsageErrorCase {
    const char* what;
    test::TextList arguments;
    const char* says;
};

void PrintTo(const UsageErrorCase& c, std::ostream* out) { *out << c.what; }

class UsageError : public ::testing::TestWithParam<UsageErrorCase> {};

// Status 2, what is wrong and the usage on standard error, nothing on standard
// output, no window and no file.
TEST_P(UsageError, EndsWithStatus2AndTheUsageAndTouchesNothing) {
    test::TempWorkDir dir;
    const test::ProgramRun run = RunWithoutDisplay(GetParam().arguments);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("brodelia: ") + QString::fromUtf8(GetParam().says)))
        << run.err.toStdString();
    // The case is ignored, so "Usage:" at the start of a line passes as well as "usage:".
    EXPECT_TRUE(run.err.contains(u"usage: brodelia"_qs, Qt::CaseInsensitive))
        << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    // Hidden entries are listed too, so a file whose name starts with a dot would also fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A repeated option is an error even when its two forms are mixed, as in --format=json and then
// --format csv; neither value wins. In the last row -platform takes "offscreen" as its value, so
// "export" is the first word left over. By then the line belongs to the window, and the word is
// refused instead of being run as a command.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(
        UsageErrorCase{"MisspeltCommand",
                       {"exprot", "--format", "json", "out.json"},
                       "unknown command \"exprot\""},
        UsageErrorCase{"HelpAsAWord", {"help"}, "unknown command \"help\""},
        UsageErrorCase{"UnknownOption", {"--verbose"}, "unknown option \"--verbose\""},
        UsageErrorCase{"VersionWithAnArgument", {"--version", "check"}, "--version takes no"},
        UsageErrorCase{"FormatTwice",
                       {"export", "--format", "json", "--format", "csv", "out"},
                       "--format is given more than once"},
        UsageErrorCase{"FormatTwiceInBothForms",
                       {"export", "--format=json", "--format", "csv", "out"},
                       "--format is given more than once"},
        UsageErrorCase{"DbTwice",
                       {"import", "--db", "a.dat", "--db", "b.dat", "in.json"},
                       "--db is given more than once"},
        UsageErrorCase{"DryRunTwice",
                       {"import", "--dry-run", "--dry-run", "in.json"},
                       "--dry-run is given more than once"},
        UsageErrorCase{"QtOptionThenAWord",
                       {"-platform", "offscreen", "export"},
                       "the window takes no argument \"export\""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST(Version, IsTheProjectVersionOnStandardOutput) {
    test::TempWorkDir dir;
    const test::ProgramRun run = RunWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    // The whole output is compared, with its single line break at the end, so that a script can
    // rely on it.
    EXPECT_EQ(run.out, QStringLiteral("Brodelia ") + kProgramVersion + u'\n');
    EXPECT_EQ(run.err, QString());
}

// No argument, or Qt's own options first, start the window: the command line
// leaves them to it.
TEST(WindowStart, IsNoArgumentOrQtsOwnOptions) {
    const std::vector<std::vector<const char*>> starts = {
        {"brodelia"},
        {"brodelia", "-platform", "offscreen"},
        {"brodelia", "-style=fusion"},
        {"brodelia", "-style", "fusion", "-reverse"},
        {"brodelia", "-display", ":1"},
        {"brodelia", "-qwindowgeometry", "800x600+0+0"},
    };
    // The row is copied, so changes to the array of pointers stay within one round. The strings
    // themselves are literals behind a const_cast, and RunCommandLine must not write to them.
    for (std::vector<const char*> arguments : starts) {
        // Called inside the test process, not as a program: a result that is false says the
        // command line did nothing itself, and no window is opened here.
        EXPECT_FALSE(
            cli::RunCommandLine(int(arguments.size()), const_cast<char**>(arguments.data())))
            << arguments.back();
    }
}

}  // namespace
}  // namespace brodelia

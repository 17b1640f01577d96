/*
 * Starts the built program as a child process, waits for its end and hands back its exit code and
 * both output streams, decoded as UTF-8. The public functions differ only in the environment and
 * the child modifier they pass to Run.
 */
#include "programrun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

#include "filefaults.h"

namespace brodelia::test {

namespace {

ProgramRun Run(const QStringList& arguments, const QStringList& environment,
               const std::function<void()>& inChild) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first "=" only, so a value may hold more of them.
    for (const QString& variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(BRODELIA_PROGRAM), arguments);
    // With its input closed, a program that reads it meets the end.
    process.closeWriteChannel();
    ProgramRun run;
    // A program that did not start leaves exitCode at -1.
    if (!process.waitForFinished(-1)) return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

ProgramRun RunProgram(const QStringList& arguments) { return Run(arguments, {}, {}); }

ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment) {
    return Run(arguments, environment, {});
}

ProgramRun RunProgramAsNobody(const QStringList& arguments) {
    return Run(arguments, {}, DropToNobody);
}

}  // namespace brodelia::test

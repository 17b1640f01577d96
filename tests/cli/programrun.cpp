#include "programrun.h"

#include <QProcess>

namespace brodelia::test {

namespace {

ProgramRun Run(const QString& program, const QStringList& arguments,
               const QStringList& environment) {
    QProcess process;
    if (!environment.isEmpty()) process.setEnvironment(QProcess::systemEnvironment() + environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(-1)) return run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

ProgramRun RunProgram(const QStringList& arguments) {
    return Run(QStringLiteral(BRODELIA_PROGRAM), arguments, {});
}

ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment) {
    return Run(QStringLiteral(BRODELIA_PROGRAM), arguments, environment);
}

ProgramRun RunProgramAsNobody(const QStringList& arguments) {
    return Run(QStringLiteral("setpriv"),
               QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), QStringLiteral(BRODELIA_PROGRAM)} +
                   arguments,
               {});
}

}  // namespace brodelia::test

#pragma once

#include <QString>
#include <QStringList>

#include "qstringprinter.h"

namespace brodelia::test {

// What one run of the program gave.
struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// Runs build/brodelia with the arguments in the current working directory and
// waits for it to end.
ProgramRun RunProgram(const QStringList& arguments);

// The same with `environment` (NAME=value) set in the program's, each over
// the variable of that name the tests run with ("NAME=" empties it).
ProgramRun RunProgram(const QStringList& arguments, const QStringList& environment);

// The same, run as the user "nobody", who meets the file permissions a normal
// user meets; only a test run as root can (CanDropToNobody).
ProgramRun RunProgramAsNobody(const QStringList& arguments);

}  // namespace brodelia::test

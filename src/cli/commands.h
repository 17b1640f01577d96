#pragma once

#include <QStringList>

namespace brodelia::cli {

// The commands, each given the program's arguments from its own name on, each
// returning the exit status.
int RunCheck(const QStringList& arguments);
int RunSalvage(const QStringList& arguments);
int RunExport(const QStringList& arguments);
int RunImport(const QStringList& arguments);

}  // namespace brodelia::cli

#pragma once

#include <QString>

#include "commandentry.h"

namespace brodelia::cli {

// The help, in the command line's language (language.h), made from the table
// of the commands and the table of the formats.

// `brodelia --help`: the program's forms, then each command's synopsis with
// its one-line summary.
QString ProgramUsage();
// `brodelia COMMAND --help`: the synopsis, the description and the formats it
// writes or reads.
QString CommandUsage(const CommandEntry& command);
// The program's forms, then every command's whole usage: the manual page's text.
QString ManualUsage();

}  // namespace brodelia::cli

#pragma once

#include "commandparser.h"

namespace brodelia::cli {

// The commands, each given its parsed command line, each returning the exit
// status.
int RunCheck(const CommandParser& parser);
int RunSalvage(const CommandParser& parser);
int RunExport(const CommandParser& parser);
int RunImport(const CommandParser& parser);

}  // namespace brodelia::cli

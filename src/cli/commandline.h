#pragma once

#include <QStringList>
#include <optional>

namespace brodelia::cli {

// Runs the command the arguments name and returns its exit status, or nothing
// when they start the window: no argument, or Qt's own options first. Anything
// else that names no command (a misspelt one, an unknown option) is a usage
// error, status 2 with the usage on standard error, and opens no window.
std::optional<int> RunCommandLine(int argc, char** argv);

// The window's arguments once QApplication took its own options: any left
// beside the program's name is a usage error, whose status this gives.
std::optional<int> RejectWindowArguments(const QStringList& arguments);

}  // namespace brodelia::cli

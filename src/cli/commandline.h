#pragma once

#include <optional>

namespace brodelia::cli {

// Runs the command the arguments name and returns its exit status, or nothing
// when they name none: no argument, or only Qt's own options, open the window.
std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace brodelia::cli

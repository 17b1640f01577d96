#pragma once

namespace brodelia {

// Ends the program's process at once: no window's close handling runs and nothing
// is written. The exit confirmation's OK calls this in the program.
[[noreturn]] void EndProcessNow();

}  // namespace brodelia

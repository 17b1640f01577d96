#pragma once

#include <QString>

namespace brodelia::cli {

// The command line's output: each line in UTF-8, results on standard output,
// reports and errors on standard error.
void PrintOut(const QString& line);
void PrintError(const QString& line);
// Writes and flushes; false when standard output did not take every byte.
bool WriteOut(const QByteArray& bytes);
// Flushes standard output and tells, on standard error, when what was printed
// to it could not all be written (a full disk, a closed pipe). False then.
bool FlushOut();

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace brodelia::cli

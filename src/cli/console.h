#pragma once

#include <QString>

namespace brodelia::cli {

// The command line's output: each line in UTF-8, results on standard output,
// reports and errors on standard error.
void PrintOut(const QString& line);
void PrintError(const QString& line);
void WriteOut(const QByteArray& bytes);

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace brodelia::cli

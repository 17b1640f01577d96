#pragma once

#include <QString>

namespace brodelia::cli {

// The language of the texts below: the system locale's (Japanese where it is
// Japanese, else English) unless one is asked for, as the manual page is
// written in each.
enum class UsageLanguage { System, Japanese, English };
void SetUsageLanguage(UsageLanguage language);

// The program's overview for `brodelia --help`, and each command's own usage.
QString ProgramUsage();
QString CheckUsage();
QString SalvageUsage();
QString ExportUsage();
QString ImportUsage();

}  // namespace brodelia::cli

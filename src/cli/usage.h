#pragma once

#include <QString>

namespace brodelia::cli {

// The program's overview for `brodelia --help`, and each command's own usage.
QString ProgramUsage();
QString CheckUsage();
QString SalvageUsage();
QString ExportUsage();
QString ImportUsage();

}  // namespace brodelia::cli

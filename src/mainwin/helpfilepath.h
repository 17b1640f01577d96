#pragma once

#include <QString>

namespace brodelia {

inline const QString kHelpFileName = QStringLiteral("brodelia.hlp");

// The help file in the program's folder: the folder, one "/" unless the folder
// already ends with one (a root folder does), then "brodelia.hlp".
QString HelpFilePathIn(const QString& programFolder);

}  // namespace brodelia

#pragma once

#include <QString>

namespace brodelia {

// The program's name: the caption of its windows and the creator of the files it
// makes for other programs.
inline const QString kProgramName = QStringLiteral("Brodelia");

}  // namespace brodelia

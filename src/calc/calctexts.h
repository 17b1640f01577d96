#pragma once

#include <QString>

namespace brodelia {

// The calculator's name: the caption of its window and the title of the boxes
// its engine shows.
inline const QString kCalculatorTitle = QStringLiteral("電卓");

}  // namespace brodelia

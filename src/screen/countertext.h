#pragma once

#include <QString>
#include <QtGlobal>

namespace brodelia {

// The caption of the position counter: "[" currentIndex "/" recipeCount "]",
// each number as the last four digits of the number plus 10000, so recipe 7 of
// 125 reads [0007/0125].
QString CounterText(qint16 currentIndex, qint16 recipeCount);

}  // namespace brodelia

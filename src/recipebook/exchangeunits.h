#pragma once

#include "common/unitsrule.h"

namespace brodelia {

class ScreenText;

// Overwrites the units box txtCookMain(4) with the units derived from the
// calories box txtCookMain(2), by the locale's decimal separator.
void ExchangeUnitsAutoFill(ScreenText& screen);

}  // namespace brodelia

/*
 * Derives the units text from the calories box and writes it to the units box.
 */
#include "exchangeunits.h"

#include "common/screentext.h"

namespace brodelia {

void ExchangeUnitsAutoFill(ScreenText& screen) {
    screen.setBoxText(ScreenBox::Units,
                      ExchangeUnitsText(screen.boxText(ScreenBox::Calories), QLocale()));
}

}  // namespace brodelia

#include "centering.h"

#include <cmath>

namespace brodelia {

int CenteredOrigin(double differenceTwips) {
    // lrint follows the default rounding mode, which rounds halves to even.
    const long whole = std::lrint(differenceTwips);
    return static_cast<int>(whole / 2);
}

}  // namespace brodelia

#pragma once

#include <cmath>

namespace brodelia::test {

// Where a centred window stands along one axis when its outer size leaves
// `difference` pixels of the screen free: half the difference in whole twips
// (15 to the pixel, half a twip dropped), back to the nearest pixel. Worked out
// here from the rule itself, not with the program's own arithmetic.
inline int CentredOffset(int difference) {
    const int halfTwips = difference * 15 / 2;
    return int(std::lround(halfTwips / 15.0));
}

}  // namespace brodelia::test

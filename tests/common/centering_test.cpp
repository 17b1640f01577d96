/*
 * Checks the origin CenteredOrigin gives for whole, fractional and negative lengths.
 */
#include "common/centering.h"

#include <gtest/gtest.h>

namespace brodelia {
namespace {

TEST(CenteredOriginTest, RoundsHalvesToEvenThenHalvesTowardZero) {
    EXPECT_EQ(CenteredOrigin(7), 3);
    EXPECT_EQ(CenteredOrigin(-5), -2);
    EXPECT_EQ(CenteredOrigin(8), 4);
    EXPECT_EQ(CenteredOrigin(0), 0);
    EXPECT_EQ(CenteredOrigin(2.5), 1);    // 2.5 rounds to 2
    EXPECT_EQ(CenteredOrigin(3.5), 2);    // 3.5 rounds to 4
    EXPECT_EQ(CenteredOrigin(-3.5), -2);  // -3.5 rounds to -4
    // Half of -7 is -3.5, which goes to -3; rounding down would give -4.
    EXPECT_EQ(CenteredOrigin(-7), -3);
}

}  // namespace
}  // namespace brodelia

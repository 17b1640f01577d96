// The hidden position control: it starts at 0 in 0..99, Max may stand below
// Min, a range change that moves Value reports it inside the call, and the
// same Value reports nothing.

#include "screen/positioncontrol.h"

#include <gtest/gtest.h>

#include <vector>

namespace brodelia {
namespace {

class PositionControlTest : public ::testing::Test {
protected:
    PositionControlTest() {
        position.onChange([this](int value) {
            changes.push_back(value);
            heldDuringChange.push_back(position.value());
        });
    }
    PositionControl position;
    std::vector<int> changes;
    std::vector<int> heldDuringChange;
};

TEST_F(PositionControlTest, StartsAtZeroInZeroToNinetyNine) {
    EXPECT_EQ(position.value(), 0);
    EXPECT_EQ(position.lowest(), 0);
    EXPECT_EQ(position.highest(), 99);
    position.setValue(150);
    EXPECT_EQ(position.value(), 99);
    position.setValue(-3);
    EXPECT_EQ(position.value(), 0);
}

TEST_F(PositionControlTest, AnEmptyTableKeepsTheValueWhereItIs) {
    // Start-up on an empty table, then again after the only recipe was shown.
    position.setMaximum(0);
    position.setMinimum(1);
    EXPECT_EQ(position.value(), 0);
    position.setValue(1);
    changes.clear();
    position.setMaximum(0);
    position.setMinimum(1);
    EXPECT_EQ(position.value(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PositionControlTest, ARangeThatMovesTheValueReportsItAtOnce) {
    position.setMaximum(3);
    position.setMinimum(1);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(heldDuringChange, std::vector<int>{1});

    position.setValue(3);
    position.setMaximum(2);
    EXPECT_EQ(changes, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(heldDuringChange, (std::vector<int>{1, 3, 2}));
}

TEST_F(PositionControlTest, TheValueItHoldsChangesNothing) {
    position.setMaximum(5);
    position.setMinimum(1);
    position.setValue(4);
    changes.clear();
    position.setValue(4);
    position.setMaximum(5);
    position.setMinimum(1);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace brodelia

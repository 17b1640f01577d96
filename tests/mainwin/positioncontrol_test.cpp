// The hidden position control: Max may stand below Min, a range change that
// moves Value reports it inside the call, and the same Value reports nothing.

#include "mainwin/positioncontrol.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <vector>

namespace brodelia {
namespace {

class PositionControlTest : public ::testing::Test {
protected:
    PositionControlTest() {
        QObject::connect(&bar, &QScrollBar::valueChanged,
                         [this](int value) { changes.push_back(value); });
    }
    QScrollBar bar;
    PositionControl position{bar};
    std::vector<int> changes;
};

TEST_F(PositionControlTest, AnEmptyTableKeepsTheValueWhereItIs) {
    // Start-up on an empty table, then again after the only recipe was shown.
    position.setMaximum(0);
    position.setMinimum(1);
    EXPECT_EQ(bar.value(), 0);
    position.setValue(1);
    changes.clear();
    position.setMaximum(0);
    position.setMinimum(1);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PositionControlTest, ARangeThatMovesTheValueReportsItAtOnce) {
    int seenDuringCall = -1;
    position.setMaximum(3);
    QObject::connect(&bar, &QScrollBar::valueChanged, [&](int value) { seenDuringCall = value; });
    position.setMinimum(1);
    EXPECT_EQ(seenDuringCall, 1);
    EXPECT_EQ(changes, std::vector<int>{1});

    position.setValue(3);
    position.setMaximum(2);
    EXPECT_EQ(changes, (std::vector<int>{1, 3, 2}));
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

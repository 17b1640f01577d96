#pragma once

#include <functional>

namespace brodelia {

// The hidden position control vsbCookMain, as the main window's commands see
// it. Like the scroll bar it stands for, it starts at Value 0 in the range
// 0..99 and keeps Value inside the interval that Min and Max span; unlike a
// scroll bar, Max may be set below Min (an empty table gives Max 0 and Min 1)
// without moving the other bound. A range change that moves Value, like
// setting a different Value, runs the change handler at once, inside the call;
// setting the Value it already holds does nothing.
class PositionControl {
public:
    // The change handler, given the new Value.
    void onChange(std::function<void(int)> handler) { m_changed = std::move(handler); }

    void setMaximum(int maximum);
    void setMinimum(int minimum);
    void setValue(int value);

    int value() const { return m_value; }
    // The interval Value is kept in, whichever of Min and Max is the lower.
    int lowest() const;
    int highest() const;

private:
    void keepInRange();

    int m_minimum = 0;
    int m_maximum = 99;
    int m_value = 0;
    std::function<void(int)> m_changed;
};

}  // namespace brodelia

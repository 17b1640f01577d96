#pragma once

class QScrollBar;

namespace brodelia {

// The hidden position control vsbCookMain over a QScrollBar. It holds Min, Max
// and Value as the main window's commands expect: Max may be set below Min (an
// empty table gives Max 0 and Min 1), and Value is kept inside the interval the
// two span. A range change that moves Value, like setting a different Value,
// emits the scroll bar's valueChanged at once, inside the call; setting the
// Value it already holds does nothing.
//
// A QScrollBar alone cannot hold Max below Min: setting its maximum below its
// minimum lowers the minimum too, which would move Value back and forth on an
// empty table and run the change handler each time.
class PositionControl {
public:
    explicit PositionControl(QScrollBar& bar);

    void setMaximum(int maximum);
    void setMinimum(int minimum);
    void setValue(int value);

private:
    void applyRange();

    QScrollBar& m_bar;
    int m_minimum;
    int m_maximum;
};

}  // namespace brodelia

#include "positioncontrol.h"

#include <algorithm>

namespace brodelia {

void PositionControl::setMaximum(int maximum) {
    m_maximum = maximum;
    keepInRange();
}

void PositionControl::setMinimum(int minimum) {
    m_minimum = minimum;
    keepInRange();
}

void PositionControl::setValue(int value) {
    const int bounded = std::clamp(value, lowest(), highest());
    if (bounded == m_value) return;
    // The new Value is in place before the handler runs, so a command the
    // handler starts reads it.
    m_value = bounded;
    if (m_changed) m_changed(m_value);
}

int PositionControl::lowest() const { return std::min(m_minimum, m_maximum); }

int PositionControl::highest() const { return std::max(m_minimum, m_maximum); }

void PositionControl::keepInRange() { setValue(m_value); }

}  // namespace brodelia

/*
 * Remembers both ends exactly as they were set and gives the scroll bar the ordered interval
 * between them, so Max 0 with Min 1 becomes the range 0 to 1.
 */
#include "positioncontrol.h"

#include <QScrollBar>
#include <algorithm>

namespace brodelia {

PositionControl::PositionControl(QScrollBar& bar)
    : m_bar(bar), m_minimum(bar.minimum()), m_maximum(bar.maximum()) {}

void PositionControl::setMaximum(int maximum) {
    m_maximum = maximum;
    applyRange();
}

void PositionControl::setMinimum(int minimum) {
    m_minimum = minimum;
    applyRange();
}

void PositionControl::setValue(int value) { m_bar.setValue(value); }

void PositionControl::applyRange() {
    m_bar.setRange(std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
}

}  // namespace brodelia

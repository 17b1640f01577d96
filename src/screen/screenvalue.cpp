/*
 * Holds the box texts in an array indexed by ScreenBox, with one bit per box that tells a
 * command's write from the user's own typing.
 */
#include "screenvalue.h"

namespace brodelia {

QString ScreenValue::boxText(ScreenBox box) const { return m_boxes[std::size_t(box)]; }

void ScreenValue::setBoxText(ScreenBox box, const QString& text) {
    m_boxes[std::size_t(box)] = text;
    m_written.set(std::size_t(box));
}

// Leaves the written bit untouched, so a pending write stays pending.
void ScreenValue::takeBoxText(ScreenBox box, const QString& text) {
    m_boxes[std::size_t(box)] = text;
}

bool ScreenValue::takeWritten(ScreenBox box) {
    const bool written = m_written.test(std::size_t(box));
    m_written.reset(std::size_t(box));
    return written;
}

}  // namespace brodelia

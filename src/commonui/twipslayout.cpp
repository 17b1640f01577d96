/*
 * Turns a table of twips places into pixel geometry and applies it to child widgets found by
 * object name.
 */
#include "twipslayout.h"

#include <cmath>

#include "common/centering.h"

namespace brodelia {

// Rounds to the nearest pixel: 612 twips are 40.8 pixels and become 41.
int TwipsToPixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

QRect TwipsRect(const TwipsPlace& place) {
    return QRect(TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
                 TwipsToPixels(place.height));
}

void ApplyTwipsLayout(QWidget& window, std::span<const TwipsPlace> places) {
    for (const TwipsPlace& place : places) {
        // The search also goes down into nested children, whose geometry is then relative to their
        // own parent.
        auto* child = window.findChild<QWidget*>(QString::fromUtf8(place.objectName));
        Q_ASSERT_X(child, "ApplyTwipsLayout", place.objectName);
        if (child) child->setGeometry(TwipsRect(place));
    }
}

}  // namespace brodelia

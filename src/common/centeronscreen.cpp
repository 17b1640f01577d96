/*
 * Centres a window by its outer frame, working in twips so that the rounding is CenteredOrigin's.
 */
#include "centeronscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "centering.h"

namespace brodelia {

void CenterOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect outer = window.frameGeometry();
    // For example, 1920 - 801 = 1119 pixels are 16785 twips, halved to 8392, which is 559 pixels
    // again.
    const int left = CenteredOrigin(double(area.width() - outer.width()) * kTwipsPerPixel);
    const int top = CenteredOrigin(double(area.height() - outer.height()) * kTwipsPerPixel);
    // The screen's own origin is added because a second screen need not start at 0.
    window.move(area.x() + int(std::lround(double(left) / kTwipsPerPixel)),
                area.y() + int(std::lround(double(top) / kTwipsPerPixel)));
}

}  // namespace brodelia

#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>

namespace brodelia::test {

// A twips rectangle in logical pixels, written out independently of the layout code.
inline QRect PixelRect(int left, int top, int width, int height) {
    auto px = [](int twips) { return int(double(twips) / 15.0 + 0.5); };
    return QRect(px(left), px(top), px(width), px(height));
}

// Shows a dialog without a modal loop and waits until it is the active window.
inline bool ShowAndActivate(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

}  // namespace brodelia::test

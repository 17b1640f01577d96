#pragma once

#include <QRect>
#include <QWidget>
#include <span>

namespace brodelia {

// Twips (1/1440 inch) to logical pixels at 96 dots per inch: 15 twips a pixel.
int TwipsToPixels(int twips);

// One control of a window's layout: its objectName and its place and size in
// twips, relative to its parent's client area.
struct TwipsPlace {
    const char* objectName;
    int left;
    int top;
    int width;
    int height;
};

QRect TwipsRect(const TwipsPlace& place);

// Places every named child of `window` by the table, in one loop. A name that
// no child carries is a programming error and asserts.
void ApplyTwipsLayout(QWidget& window, std::span<const TwipsPlace> places);

}  // namespace brodelia

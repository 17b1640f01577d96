#pragma once

#include <QPalette>

class QWidget;

namespace brodelia {

// The light palette the windows were designed on: black text on white boxes
// and light grey buttons and windows. The design's text colours are chosen for
// these backgrounds, so every window of the program uses it whatever the
// desktop's theme: on a dark desktop the program looks as it does on a light one.
QPalette DesignPalette();

// Gives `window` the design palette. Its controls inherit it, over the palettes
// a desktop theme sets for each kind of control; so do its menus and other
// windows of their own that take Qt::WA_WindowPropagation.
void UseDesignPalette(QWidget& window);

}  // namespace brodelia

#pragma once

#include <QPalette>
#include <QProcessEnvironment>

class QWidget;

namespace brodelia {

// The light palette the windows were designed on: black text on white boxes
// and light grey buttons and windows. The design's text colours are chosen for
// these backgrounds, so every window of the program uses it whatever the
// desktop's theme: on a dark desktop the program looks as it does on a light one.
QPalette DesignPalette();

// The design's palette for a desktop that asks for high contrast: black on
// white everywhere, black frames, and every pair of text and background,
// selection and disabled text included, at 7:1 or more.
QPalette HighContrastPalette();

// Whether the desktop asks for high contrast in a way the program can see: a
// GTK theme named HighContrast or HighContrastInverse in GTK_THEME, which is
// how GNOME's and GTK's high-contrast setting reaches a program started under it.
bool HighContrastRequested(const QProcessEnvironment& environment);

// The palette every window of the program uses: the design palette, or the
// high-contrast one once UseHighContrast(true) was called.
QPalette ProgramPalette();
void UseHighContrast(bool highContrast);

// Gives `window` the program palette. Its controls inherit it, over the
// palettes a desktop theme sets for each kind of control; so do its menus and
// other windows of their own that take Qt::WA_WindowPropagation.
void UseDesignPalette(QWidget& window);

}  // namespace brodelia

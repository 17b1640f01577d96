#pragma once

#include <QPalette>
#include <QStringList>

class QWidget;

namespace brodelia::test {

// A dark desktop theme while the object lives, set as a desktop's platform
// theme sets it: a dark palette for the program and one for each kind of
// control (the palettes Qt keeps per class name).
class DarkDesktop {
public:
    DarkDesktop();
    ~DarkDesktop();
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

    static QPalette darkPalette();

private:
    QPalette m_saved;
};

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Every control of `window` that shows text (labels, boxes and their selected
// text, buttons, lists, frame titles, tabs, the menu bar and its menus) whose
// text colour and the colour behind it contrast less than `minimum`, one line
// each.
QStringList LowContrastTexts(const QWidget& window, double minimum = 4.5);

}  // namespace brodelia::test

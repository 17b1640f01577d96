#pragma once

#include <QProxyStyle>

namespace brodelia {

// The style the application would use, except that a toolbar's extension
// button gets its picture only when the button is first drawn. Every toolbar
// makes that button, shown or not (the main window's never is: its twelve
// buttons fit), and Qt reads its picture by asking every image plugin installed
// (the SVG one with the SVG library among them) what the file is: milliseconds
// of the start for a picture nobody sees.
class ToolbarExtensionStyle : public QProxyStyle {
public:
    explicit ToolbarExtensionStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Puts ToolbarExtensionStyle over the style the application has chosen.
void UseToolbarExtensionStyle();

}  // namespace brodelia

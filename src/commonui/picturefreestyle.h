#pragma once

#include <QProxyStyle>

namespace brodelia {

// A style (Fusion, for the program) without the two pictures that Fusion reads
// from files while the main window is built and first drawn. Reading a
// picture file by Qt's reader loads every image plugin installed (the SVG one
// with the SVG library among them) to ask each whether it reads the file:
// milliseconds of the start and memory for nothing the window needs.
// - A group box's frame is drawn as a 3-D frame: an etched line in the
//   palette's dark and light, below the caption, where Fusion lays a picture.
// - A toolbar's extension button, which every toolbar makes and the main
//   window's never shows, asks for its picture only when it is first drawn.
// - The hints Qt's common style asks of the desktop's platform theme (icons on
//   dialog buttons, their order, the toolbar buttons' style, activation of a
//   list entry by one click) have the answers of a desktop without a theme:
//   the program looks and behaves alike on every desktop.
class PictureFreeStyle : public QProxyStyle {
public:
    explicit PictureFreeStyle(QStyle* style);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Makes PictureFreeStyle over Fusion the application's style, whatever style
// the desktop's platform theme, QT_STYLE_OVERRIDE or -style asked for: another
// style's margins and metrics would not fit the fixed layout.
void UsePictureFreeStyle();

}  // namespace brodelia

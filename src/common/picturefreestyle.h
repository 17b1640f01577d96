#pragma once

#include <QProxyStyle>

namespace brodelia {

// The style the application would use, without the two pictures that Fusion
// reads from files while the main window is built and first drawn. Reading a
// picture file by Qt's reader loads every image plugin installed (the SVG one
// with the SVG library among them) to ask each whether it reads the file:
// milliseconds of the start and memory for nothing the window needs.
// - A group box's frame is drawn as a 3-D frame: an etched line in the
//   palette's dark and light, below the caption, where Fusion lays a picture.
// - A toolbar's extension button, which every toolbar makes and the main
//   window's never shows, asks for its picture only when it is first drawn.
class PictureFreeStyle : public QProxyStyle {
public:
    explicit PictureFreeStyle(QStyle* style);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Puts PictureFreeStyle over the style the application has chosen.
void UsePictureFreeStyle();

}  // namespace brodelia

// The style without Fusion's picture files: a group box framed in the palette's
// 3-D shades, a toolbar's extension button given the style's own picture when
// it is drawn, and neither loading an image plugin.

#include "commonui/picturefreestyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "imageplugins.h"

namespace brodelia::test {
namespace {

// One fixed size for every icon, so that two images can be compared pixel by pixel.
QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

// The first row, from the top, whose leftmost pixel is in `colour`; -1 if none.
int FirstRowStartingIn(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(0, y) == colour.rgb()) return y;
    }
    // Callers must rule this out before using the row as a pixel coordinate.
    return -1;
}

TEST(PictureFreeStyle, AGroupBoxAndAToolbarAreMadeAndDrawnWithoutAnImagePlugin) {
    // Plugins are loaded per process, so the check at the end means something only if none was
    // loaded before this test.
    ASSERT_FALSE(ImagePluginLoaded());
    UsePictureFreeStyle();
    QWidget window;
    auto* frame = new QGroupBox(QStringLiteral("熱量・塩分・単位/検索"), &window);
    frame->setGeometry(0, 0, 140, 100);
    auto* toolbar = new QToolBar(&window);
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setGeometry(150, 0, 30, 100);
    // Renders the window and its children into a pixmap without showing it, which makes the style
    // paint both the frame and the toolbar.
    window.grab();
    EXPECT_FALSE(ImagePluginLoaded());
}

TEST(PictureFreeStyle, AGroupBoxIsFramedInThePalettesShadesBelowItsCaption) {
    PictureFreeStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    struct Case {
        QString caption;
        bool belowCaption;
    };
    // With a caption the frame starts lower, past half the font's height; with none it starts at
    // row 0.
    for (const Case& c : {Case{u"熱量・塩分・単位/検索"_qs, true}, Case{QString(), false}}) {
        SCOPED_TRACE(c.caption.toStdString());
        QGroupBox box(c.caption);
        box.setStyle(&style);
        box.resize(140, 100);
        const QImage drawn = box.grab().toImage();
        const int top = FirstRowStartingIn(drawn, box.palette().color(QPalette::Dark));
        ASSERT_GE(top, 0);
        if (c.belowCaption) {
            EXPECT_GT(top, box.fontMetrics().height() / 2);
        } else {
            EXPECT_EQ(top, 0);
        }
        // A match in the lower half would not be the frame's top edge.
        EXPECT_LT(top, box.height() / 2);
        // The line inside the frame's dark one is light: the etched 3-D frame.
        EXPECT_EQ(drawn.pixel(1, top + 1), box.palette().color(QPalette::Light).rgb());
        // At a width of 140 this is column 70, so the dark line is shown to run along the top and
        // not just to touch the left corner.
        EXPECT_EQ(drawn.pixel(box.width() / 2, top), box.palette().color(QPalette::Dark).rgb());
    }
}

TEST(PictureFreeStyle, AToolbarsExtensionButtonHasTheStylesPictureWhenDrawn) {
    UsePictureFreeStyle();
    QToolBar toolbar;
    toolbar.setOrientation(Qt::Vertical);
    // This is the object name Qt gives the button inside the toolbar; the test depends on it, so a
    // missing button stops the test here.
    auto* extension = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    // An unwrapped Fusion style serves as the reference for the picture.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(Drawn(extension->icon()),
              Drawn(plain->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
}

TEST(PictureFreeStyle, GivesTheStylesOwnPictures) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    PictureFreeStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton}) {
        SCOPED_TRACE(int(which));
        const QIcon picture = style.standardIcon(which, nullptr, nullptr);
        // Two null icons would both draw empty images and compare equal below, so a missing
        // picture has to be caught here.
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(Drawn(picture), Drawn(plain->standardIcon(which)));
        // A copy of the icon must draw the same as the icon it was taken from.
        EXPECT_EQ(Drawn(QIcon(picture)), Drawn(picture));
    }
}

}  // namespace
}  // namespace brodelia::test

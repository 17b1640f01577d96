// A toolbar's extension button gets its picture from the style only when the
// picture is drawn, and then the style's own: making the main window's toolbar
// loads no image plugin.

#include "mainwin/toolbarextensionstyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace brodelia::test {
namespace {

// A loaded plugin is mapped into the process, so its file's path, with the plugin folder's name in
// it, appears in this list. A list that cannot be opened counts as no plugin.
bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Icons cannot be compared with each other, so both sides are painted at one size and compared as
// pixels.
QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

TEST(ToolbarExtensionStyle, AToolbarIsMadeWithoutLoadingAnImagePlugin) {
    // A plugin loaded earlier would make the second check below meaningless.
    ASSERT_FALSE(ImagePluginLoaded());
    // The name is read before the next call can change the application's style.
    const QString styleName = QApplication::style()->name();
    UseToolbarExtensionStyle();
    QToolBar toolbar;
    toolbar.setOrientation(Qt::Vertical);
    // This has to come before the pictures are drawn below, since drawing may load a plugin.
    EXPECT_FALSE(ImagePluginLoaded());

    auto* extension = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
    EXPECT_EQ(Drawn(extension->icon()),
              Drawn(plain->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
}

TEST(ToolbarExtensionStyle, GivesTheStylesOwnPictures) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    ToolbarExtensionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    // The close button is no extension button, so a picture outside that pair is compared too.
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton}) {
        SCOPED_TRACE(int(which));
        const QIcon picture = style.standardIcon(which, nullptr, nullptr);
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(Drawn(picture), Drawn(plain->standardIcon(which)));
        EXPECT_EQ(Drawn(QIcon(picture)), Drawn(picture));
    }
}

}  // namespace
}  // namespace brodelia::test

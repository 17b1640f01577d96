/*
 * Checks the About window from outside: its frame and size, the place, text and font of its
 * controls, where the focus goes and how it closes. Each test builds its own dialog and finds the
 * controls by object name, so renaming one in the dialog breaks the lookup here. Expected places
 * are given in twips and turned into pixels by `PixelRect`, and expected fonts pass through
 * `InstalledFamily`. Tests that depend on focus or clicks show and activate the window first,
 * except the modal one, where `exec` shows it.
 */
#include "dialogs/aboutdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "commonui/fontsubstitutes.h"
#include "dialogtestutil.h"

namespace brodelia {
namespace {

using test::PixelRect;
using test::ShowAndActivate;

// `name` is both the object name to look up and the label in a failure's trace; `text` is UTF-8.
struct ControlCase {
    const char* name;
    QRect place;
    const char* text;
};

TEST(AboutDialogTest, WindowHasItsCaptionFixedClientAreaAndNoMinimizeOrMaximize) {
    AboutDialog dialog;
    EXPECT_EQ(dialog.objectName(), u"frmAbout"_qs);
    EXPECT_EQ(dialog.windowTitle(), u"Brodelia"_qs);
    EXPECT_EQ(dialog.size(), QSize(329, 296));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.font().family(), InstalledFamily(QStringLiteral("ＭＳ 明朝")));
    EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), 9.0);
}

TEST(AboutDialogTest, ControlsStandAtTheirPlacesWithTheirTexts) {
    // Twips are divided by 15 and rounded: 4692 gives 312.8, so 313 pixels, and 120 gives 8.
    // SSPanel1 thus leaves 8 pixels on either side of the 329-pixel window.
    const ControlCase cases[] = {
        {"SSPanel1", PixelRect(120, 120, 4692, 612), "Brodelia"},
        {"SSPanel3", PixelRect(1440, 840, 1992, 300), "Version 2.40"},
        {"cmdAbout", PixelRect(1500, 3960, 1932, 372), "OK"},
    };
    AboutDialog dialog;
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = dialog.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.place);
        // A control that is not a QLabel is taken to be a QPushButton, so a row for another kind
        // of widget needs a branch of its own.
        const QString text = qobject_cast<QLabel*>(control)
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : qobject_cast<QPushButton*>(control)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST(AboutDialogTest, PanelsAndButtonUseTheirOwnFonts) {
    AboutDialog dialog;
    const QFont name = dialog.findChild<QLabel*>(u"SSPanel1"_qs)->font();
    EXPECT_EQ(name.family(), InstalledFamily(QStringLiteral("Matura MT Script Capitals")));
    EXPECT_DOUBLE_EQ(name.pointSizeF(), 19.8);
    EXPECT_EQ(name.weight(), QFont::DemiBold);
    EXPECT_TRUE(name.italic());

    const QFont version = dialog.findChild<QLabel*>(u"SSPanel3"_qs)->font();
    EXPECT_EQ(version.family(), InstalledFamily(QStringLiteral("Braggadocio")));
    EXPECT_DOUBLE_EQ(version.pointSizeF(), 10.2);
    EXPECT_EQ(version.weight(), QFont::Normal);
    EXPECT_FALSE(version.italic());

    const QFont ok = dialog.findChild<QPushButton*>(u"cmdAbout"_qs)->font();
    EXPECT_EQ(ok.family(), InstalledFamily(QStringLiteral("ＭＳ 明朝")));
    EXPECT_DOUBLE_EQ(ok.pointSizeF(), 9.0);
    EXPECT_EQ(ok.weight(), QFont::Bold);
}

TEST(AboutDialogTest, OkIsTheOnlyControlThatTakesTheFocus) {
    AboutDialog dialog;
    ASSERT_TRUE(ShowAndActivate(dialog));
    auto* ok = dialog.findChild<QPushButton*>(u"cmdAbout"_qs);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // The search goes through all levels, so widgets nested inside a panel are covered as well.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child != ok) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
    // With no other widget to go to, Tab has to come back to the button.
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

TEST(AboutDialogTest, OkAndTheFrameCloseTheWindow) {
    {
        AboutDialog dialog;
        ASSERT_TRUE(ShowAndActivate(dialog));
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdAbout"_qs), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        AboutDialog dialog;
        ASSERT_TRUE(ShowAndActivate(dialog));
        // `close` returns true only when the window accepted being closed.
        EXPECT_TRUE(dialog.close());
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(AboutDialogTest, ModalCallReturnsWhenOkIsClicked) {
    AboutDialog dialog;
    // Queued before `exec` blocks, so the click happens inside its loop. Reaching the line after
    // `exec` is itself part of the test.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdAbout"_qs), Qt::LeftButton);
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace brodelia

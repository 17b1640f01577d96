/*
 * Checks the exit confirmation: its layout and colours, which button has the focus, and which
 * actions lead to ending the process. The dialog gets its ending as a callback, and here that
 * callback only counts, so the tests can go on after OK and see how often it was called. Cancel,
 * Esc and the frame's close box must leave the count at zero and close the dialog as rejected.
 * Tests that press keys, click or read pixels show the dialog first, while the modal test leaves
 * that to `exec`.
 */
#include "dialogs/confirmdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "commonui/fontsubstitutes.h"
#include "dialogtestutil.h"

namespace brodelia {
namespace {

using test::PixelRect;
using test::ShowAndActivate;

// A confirmation whose "end the process" only counts the calls.
class ConfirmDialogTest : public ::testing::Test {
protected:
    // Declared before the dialog so that it is set up first and destroyed last; the callback then
    // never touches a counter that is not there.
    int m_endCalls = 0;
    ConfirmDialog m_dialog{[this] { ++m_endCalls; }};

    // Gives null when no push button has that name, which is why the layout test asserts on it
    // before using it.
    QPushButton* button(const char* name) {
        return m_dialog.findChild<QPushButton*>(QLatin1String(name));
    }
};

TEST_F(ConfirmDialogTest, WindowHasItsCaptionFixedClientAreaAndNoMinimizeOrMaximize) {
    EXPECT_EQ(m_dialog.objectName(), u"frmConfirm"_qs);
    EXPECT_EQ(m_dialog.windowTitle(), u"Brodelia"_qs);
    EXPECT_EQ(m_dialog.size(), QSize(186, 57));
    EXPECT_EQ(m_dialog.minimumSize(), m_dialog.maximumSize());
    EXPECT_FALSE(m_dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(m_dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(m_dialog.font().family(), InstalledFamily(QStringLiteral("ＭＳ 明朝")));
    EXPECT_DOUBLE_EQ(m_dialog.font().pointSizeF(), 9.0);
}

TEST_F(ConfirmDialogTest, ControlsStandAtTheirPlacesWithTheirTexts) {
    auto* label = m_dialog.findChild<QLabel*>(u"Label1"_qs);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), PixelRect(120, 120, 2532, 252));
    EXPECT_EQ(label->text(), u" 終了してもよろしいですね。"_qs);

    ASSERT_NE(button("cmdOK"), nullptr);
    // In pixels the two buttons start at 33 and 97 (490 / 15 and 1450 / 15, rounded) and are 57
    // wide, which leaves 7 between them.
    EXPECT_EQ(button("cmdOK")->geometry(), PixelRect(490, 480, 852, 252));
    EXPECT_EQ(button("cmdOK")->text(), u"ＯＫ"_qs);

    ASSERT_NE(button("cmdCancel"), nullptr);
    EXPECT_EQ(button("cmdCancel")->geometry(), PixelRect(1450, 480, 852, 252));
    EXPECT_EQ(button("cmdCancel")->text(), u"Cancel"_qs);
}

TEST_F(ConfirmDialogTest, QuestionIsYellowOnPurpleInsideABlackLine) {
    ASSERT_TRUE(ShowAndActivate(m_dialog));
    auto* label = m_dialog.findChild<QLabel*>(u"Label1"_qs);
    const QImage image = label->grab().toImage();
    // The corner pixel belongs to the border line; two pixels in, the background shows, still
    // clear of the text.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(128, 0, 128));
    int yellowish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Glyph shapes depend on the font and smoothed edges mix with the background, so any
            // pixel close to yellow counts. Purple cannot pass, as its green is 0.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 100) ++yellowish;
        }
    EXPECT_GT(yellowish, 0) << "the question's text is drawn in yellow";
}

TEST_F(ConfirmDialogTest, OkHasTheFocusWhenTheDialogOpens) {
    ASSERT_TRUE(ShowAndActivate(m_dialog));
    EXPECT_EQ(QApplication::focusWidget(), button("cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("cmdCancel"));
}

// Keys pressed as soon as the dialog opens, each sent to whatever has the focus.
struct KeyCase {
    // `ends` tells whether the keys should reach the callback, which must then run exactly once.
    const char* what;
    std::vector<Qt::Key> keys;
    bool ends;
};

TEST_F(ConfirmDialogTest, KeyboardChoosesTheFocusedButton) {
    const KeyCase cases[] = {
        {"Enter", {Qt::Key_Return}, true},
        {"keypad Enter", {Qt::Key_Enter}, true},
        {"Space", {Qt::Key_Space}, true},
        {"Esc", {Qt::Key_Escape}, false},
        {"Tab then Enter", {Qt::Key_Tab, Qt::Key_Return}, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new dialog and counter, so neither focus nor count carries over from
        // the case before. The fixture's own dialog is not used.
        int endCalls = 0;
        ConfirmDialog dialog([&endCalls] { ++endCalls; });
        ASSERT_TRUE(ShowAndActivate(dialog));
        // The focus is looked up again for each key: in the last case Tab moves it to Cancel, and
        // Return then has to go there.
        for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(endCalls, c.ends ? 1 : 0);
        // Ending is the only effect of OK; anything else closes the dialog unanswered.
        EXPECT_EQ(dialog.isVisible(), c.ends);
        if (!c.ends) {
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
    }
}

TEST_F(ConfirmDialogTest, CancelAndTheFrameCloseWithoutEnding) {
    ASSERT_TRUE(ShowAndActivate(m_dialog));
    QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);

    // The same dialog is opened a second time, and the count at the end covers both ways of
    // closing.
    ASSERT_TRUE(ShowAndActivate(m_dialog));
    EXPECT_TRUE(m_dialog.close());
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_endCalls, 0);
}

TEST_F(ConfirmDialogTest, ModalCallReturnsRejectedOnCancel) {
    // Runs inside the loop of `exec`, since nothing after that call is reached until the dialog
    // closes.
    QTimer::singleShot(0, &m_dialog,
                       [this] { QTest::mouseClick(button("cmdCancel"), Qt::LeftButton); });
    EXPECT_EQ(m_dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(m_endCalls, 0);
}

TEST_F(ConfirmDialogTest, OkClickEndsTheProcess) {
    ASSERT_TRUE(ShowAndActivate(m_dialog));
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(m_endCalls, 1);
}

}  // namespace
}  // namespace brodelia

/*
 * Drives real message boxes with clicks and key presses, and checks the answer, the parent window
 * and the icon. The call to ask returns only once the box is closed, so AskAndAct queues a
 * callback first; it runs in the box's own event loop and hands the active modal box to the test's
 * function. That function has to close the box, or ask goes on waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/qtmessagebox.h"

namespace brodelia {
namespace {

bool ActivateAndWait(QWidget& window) {
    window.activateWindow();
    // Activation is only requested above and arrives as an event, so this runs the event loop
    // until it does, and gives false on a timeout.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// Asks the real box and, once it is up, lets `act` look at it and close it.
MessageAnswer AskAndAct(MessageButtons buttons, std::function<void(QMessageBox&)> act) {
    QTimer::singleShot(0, [act] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
    });
    QtMessageBox box;
    return box.ask(QStringLiteral("prompt"), QStringLiteral("title"), buttons, MessageIcon::Exclamation);
}

TEST(QtMessageBoxTest, TheBoxStandsOverTheActiveWindow) {
    QWidget main;
    main.show();
    ASSERT_TRUE(ActivateAndWait(main));
    const auto parentOfNextBox = [] {
        QWidget* parent = nullptr;
        EXPECT_EQ(AskAndAct(MessageButtons::Ok,
                            [&parent](QMessageBox& shown) {
                                parent = shown.parentWidget();
                                shown.button(QMessageBox::Ok)->click();
                            }),
                  MessageAnswer::Ok);
        // The pointer outlives the box but is only compared, and the parent it names is still
        // alive in the test.
        return parent;
    };

    EXPECT_EQ(parentOfNextBox(), &main);
    QDialog calc(&main);
    calc.show();
    ASSERT_TRUE(ActivateAndWait(calc));
    EXPECT_EQ(parentOfNextBox(), &calc);
}

// Enter takes the first button of each set and Esc the safe one, so Enter on a
// write-error box aborts instead of retrying for ever.
TEST(QtMessageBoxTest, EnterTakesTheFirstButtonAndEscTheSafeOne) {
    const auto press = [](Qt::Key key) {
        // The key is captured by value because press has returned by the time the box calls this.
        return [key](QMessageBox& shown) { QTest::keyClick(&shown, key); };
    };
    EXPECT_EQ(AskAndAct(MessageButtons::YesNo, press(Qt::Key_Return)), MessageAnswer::Yes);
    EXPECT_EQ(AskAndAct(MessageButtons::YesNo, press(Qt::Key_Escape)), MessageAnswer::No);
    EXPECT_EQ(AskAndAct(MessageButtons::AbortRetryIgnore, press(Qt::Key_Return)), MessageAnswer::Abort);
    EXPECT_EQ(AskAndAct(MessageButtons::AbortRetryIgnore, press(Qt::Key_Escape)), MessageAnswer::Abort);
    EXPECT_EQ(AskAndAct(MessageButtons::Ok, press(Qt::Key_Return)), MessageAnswer::Ok);
}

TEST(QtMessageBoxTest, ShowsTheExclamationAsTheWarningIcon) {
    // Starts as a value the check rejects, so a callback that never ran fails the test.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AskAndAct(MessageButtons::Ok, [&icon](QMessageBox& shown) {
        icon = shown.icon();
        shown.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(icon, QMessageBox::Warning);
}

}  // namespace
}  // namespace brodelia

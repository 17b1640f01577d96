/*
 * Drives the calculator window with Qt mouse and key events and checks what reaches the display,
 * the engine and the main window's boxes. The fixture owns the engine, a recording screen and a
 * scripted message box and lends them to the windows it opens, so a test can look behind the
 * window and operands can outlive it. The Readout label gives the display; where it cannot tell
 * what is pending, ShownAfter presses more keys on a copy of the engine, which leaves the real one
 * as it was. Focus checks need an active window, so open() waits for that before a test goes on.
 */
#include "calc/calcwindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "calc/calcengine.h"
#include "calckeys.h"
#include "centredoffset.h"
#include "common/screentext.h"
#include "darkdesktop.h"
#include "localeguard.h"
#include "qstringprinter.h"
#include "scriptedmessagebox.h"

namespace brodelia {
namespace {

using test::LocaleGuard;
using test::ScriptedMessageBox;
using test::ShownAfter;

// The main window's boxes as the transfer sees them: records every write.
class RecordingScreen : public ScreenText {
public:
    QString boxText(ScreenBox box) const override {
        const auto found = m_texts.find(box);
        return found == m_texts.end() ? QString() : found->second;
    }
    void setBoxText(ScreenBox box, const QString& text) override {
        m_texts[box] = text;
        writes.emplace_back(box, text);
    }

    // Writes in order, repeats included. m_texts holds the last text of a box, so a second write
    // of the same text shows up here alone.
    std::vector<std::pair<ScreenBox, QString>> writes;

private:
    std::map<ScreenBox, QString> m_texts;
};

// Where a window of this outer size is centred on the primary screen.
QPoint CentredPosition(const QWidget& window) {
    // Uses the whole screen, not just the area free of taskbars, and the size with the frame. Qt
    // knows the frame only once the window has been shown, so call this on an opened window.
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window.frameGeometry();
    return area.topLeft() + QPoint(test::CentredOffset(area.width() - outer.width()),
                                   test::CentredOffset(area.height() - outer.height()));
}

class CalcWindowTest : public ::testing::Test {
protected:
    // Builds a new window on the fixture's objects and returns once it is active, because
    // QApplication::focusWidget() depends on that. A timeout is recorded as a failure, but the
    // test goes on: ASSERT_TRUE returns no value and so cannot be used in this function.
    std::unique_ptr<CalcWindow> open() {
        auto window = std::make_unique<CalcWindow>(engine, screen, box);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Finds a button by its object name, index included, such as "Number(5)". A wrong name is
    // recorded as a failure and gives null.
    static QPushButton* button(CalcWindow& window, const char* name) {
        auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QString readout(CalcWindow& window) {
        return window.findChild<QLabel*>(QStringLiteral("Readout"))->text();
    }

    // The windows work on these objects themselves, not on copies, so a test's window has to be
    // destroyed before the fixture. Holding it in a local unique_ptr sees to that.
    CalcEngine engine;
    RecordingScreen screen;
    ScriptedMessageBox box;
};

TEST_F(CalcWindowTest, OpensCentredWithTheZeroTextAndFocusOnZero) {
    auto window = open();
    EXPECT_EQ(window->objectName(), u"frmCalc"_qs);
    EXPECT_EQ(window->windowTitle(), u"電卓"_qs);
    EXPECT_TRUE(window->isModal());
    // At 15 twips to a pixel this is 217.6 x 158.4, rounded to whole pixels.
    EXPECT_EQ(window->size(), QSize(218, 158));  // 3264 x 2376 twips
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(readout(*window), u"0."_qs);
    EXPECT_EQ(window->pos(), CentredPosition(*window));
    EXPECT_EQ(QApplication::focusWidget(), button(*window, "Number(0)"));
}

TEST_F(CalcWindowTest, ControlsCarryTheirDesignNamesCaptionsAndPlaces) {
    auto window = open();
    struct Control {
        const char* name;
        const char* caption;
        QRect pixels;
    };
    // The digits stand in a grid of 40 by 24 pixels: Number(5) at (48, 88) and Number(9) at (88,
    // 64) are one column and one row apart.
    for (const Control& c : std::initializer_list<Control>{
             {"Number(0)", "0", QRect(8, 136, 33, 17)},
             {"Number(5)", "5", QRect(48, 88, 32, 17)},
             {"Number(9)", "9", QRect(88, 64, 32, 17)},
             {"Decimal", ".", QRect(48, 136, 32, 17)},
             {"Operator(0)", "/", QRect(136, 88, 32, 17)},
             {"Operator(1)", "+", QRect(136, 136, 33, 17)},
             {"Operator(2)", "X", QRect(136, 112, 32, 17)},
             {"Operator(3)", "-", QRect(176, 88, 32, 17)},
             {"Operator(4)", "=", QRect(88, 136, 32, 17)},
             {"Percent", "%", QRect(176, 112, 32, 17)},
             {"CancelEntry", "CE", QRect(176, 64, 32, 17)},
             {"Cancel", "C", QRect(136, 64, 32, 17)},
             {"cmdCalc(0)", "熱 量(&N)", QRect(8, 40, 65, 17)},
             {"cmdCalc(1)", "塩 分(&E)", QRect(80, 40, 57, 17)},
             {"cmdCalc(2)", "単 位(&T)", QRect(144, 40, 65, 17)},
             {"cmdCalc(3)", "OK(&O)", QRect(176, 136, 33, 17)},
         }) {
        QPushButton* control = button(*window, c.name);
        ASSERT_NE(control, nullptr);
        // text() keeps the "&", so the captions also pin the access letters N, E, T and O.
        EXPECT_EQ(control->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(control->geometry(), c.pixels) << c.name;
    }
    auto* display = window->findChild<QLabel*>(QStringLiteral("Readout"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->geometry(), QRect(8, 8, 200, 25));
    EXPECT_TRUE(display->alignment() & Qt::AlignRight);
}

TEST_F(CalcWindowTest, TabOrderFollowsTheDesign) {
    auto window = open();
    // Starts with the button focused on opening and ends with it again: 23 Tabs pass the 22 other
    // buttons and then wrap round. A button missing from the chain or out of place fails at its
    // own entry.
    const std::vector<const char*> order = {
        "Number(0)",   "Number(1)",   "Number(2)",   "Number(3)",   "Number(4)",   "Number(5)",
        "Number(6)",   "Number(7)",   "Number(8)",   "Number(9)",   "Cancel",      "CancelEntry",
        "Operator(1)", "Operator(3)", "Operator(2)", "Operator(0)", "Operator(4)", "Percent",
        "Decimal",     "cmdCalc(0)",  "cmdCalc(1)",  "cmdCalc(2)",  "cmdCalc(3)",  "Number(0)"};
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button(*window, order[i])) << order[i];
    }
    EXPECT_EQ(readout(*window), u"0."_qs);
}

TEST_F(CalcWindowTest, ButtonClicksDriveTheEngine) {
    auto window = open();
    for (const char* name : {"Number(1)", "Number(2)", "Operator(1)", "Number(3)", "Operator(4)"}) {
        QTest::mouseClick(button(*window, name), Qt::LeftButton);
    }
    EXPECT_EQ(readout(*window), u"15"_qs);
    // The 5 starts a new number because "=" has just been pressed, so the clicks spell 50 - 4.5.
    // Percent then shows 4.5 / 100, and CE zeroes that display.
    for (const char* name :
         {"Number(5)", "Number(0)", "Operator(3)", "Number(4)", "Decimal", "Number(5)"}) {
        QTest::mouseClick(button(*window, name), Qt::LeftButton);
    }
    EXPECT_EQ(readout(*window), u"4.5"_qs);
    QTest::mouseClick(button(*window, "Percent"), Qt::LeftButton);
    EXPECT_EQ(readout(*window), u"0.045"_qs);
    QTest::mouseClick(button(*window, "CancelEntry"), Qt::LeftButton);
    EXPECT_EQ(readout(*window), u"0."_qs);
    QTest::mouseClick(button(*window, "Number(2)"), Qt::LeftButton);
    QTest::mouseClick(button(*window, "Operator(0)"), Qt::LeftButton);
    // 50 x 2: the percent replaced the minus and stayed pending through CE.
    EXPECT_EQ(readout(*window), u"100"_qs);
}

// Enter is "=" wherever the focus is: it never presses a default button or closes.
TEST_F(CalcWindowTest, EnterEqualsWhicheverButtonHasTheFocus) {
    for (const char* focused : {"Number(0)", "Operator(1)", "Cancel", "cmdCalc(0)", "cmdCalc(3)"}) {
        SCOPED_TRACE(focused);
        // The five rounds share one engine, and each ends with 16 as its result, so the next has
        // to start from a cleared one.
        engine.clearAll();
        screen.writes.clear();
        auto window = open();
        QPushButton* target = button(*window, focused);
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClicks(target, u"12+3"_qs);
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(readout(*window), u"15"_qs);
        QTest::keyClicks(target, u"+1"_qs);
        QTest::keyClick(target, Qt::Key_Enter);  // the keypad's Enter
        EXPECT_EQ(readout(*window), u"16"_qs);
        EXPECT_TRUE(window->isVisible());
        // 0 is QDialog::Rejected, the value a dialog has until it is accepted, so Enter on the OK
        // button has not pressed it.
        EXPECT_EQ(window->result(), 0);
        EXPECT_TRUE(screen.writes.empty());
    }
}

TEST_F(CalcWindowTest, StarAndSmallXMultiply) {
    auto window = open();
    for (const char* keys : {"6*7=", "6x7=", "6X7="}) {
        QTest::keyClicks(window.get(), u"C"_qs);
        QTest::keyClicks(window.get(), QLatin1String(keys));
        EXPECT_EQ(readout(*window), u"42"_qs) << keys;
    }
}

TEST_F(CalcWindowTest, SmallCDoesNothingCapitalCClearsAndRecentres) {
    auto window = open();
    const QPoint centre = window->pos();
    QTest::keyClicks(window.get(), u"12+3"_qs);
    // Moved off centre first, so that small c can be seen to leave the position alone and capital
    // C to restore it.
    window->move(centre - QPoint(100, 60));
    ASSERT_NE(window->pos(), centre);

    QTest::keyClicks(window.get(), u"c"_qs);
    EXPECT_EQ(readout(*window), u"3."_qs);
    EXPECT_EQ(ShownAfter(engine, {"="}), u"15"_qs);  // 12 + 3 still pending
    EXPECT_EQ(window->pos(), centre - QPoint(100, 60));

    QTest::keyClicks(window.get(), u"C"_qs);
    EXPECT_EQ(readout(*window), u"0."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), u"2."_qs);      // nothing pending
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), u"0"_qs);  // the first operand is 0: 0 x 2
    EXPECT_EQ(window->pos(), CentredPosition(*window));
}

TEST_F(CalcWindowTest, EscapeClearsTheEntryAndKeepsTheWindowOpen) {
    auto window = open();
    QPushButton* focused = button(*window, "Number(0)");
    QTest::keyClicks(focused, u"12+4"_qs);
    // QDialog closes on Escape by default. Here the key drops the 4 and keeps 12 and the pending
    // plus, so "3=" still gives 15.
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_EQ(readout(*window), u"0."_qs);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClicks(focused, u"3="_qs);
    EXPECT_EQ(readout(*window), u"15"_qs);
}

// Space, Backspace, a small c and a full-width digit typed on a button do nothing,
// and a transfer or OK button with the focus is not pressed by Space.
TEST_F(CalcWindowTest, UnmappedKeysDoNothing) {
    auto window = open();
    // A number on the display betrays a stray key: a digit would extend the 7 and a clear would
    // zero it.
    QTest::keyClicks(window.get(), u"7"_qs);
    for (const char* focused : {"Number(5)", "cmdCalc(1)", "cmdCalc(3)"}) {
        QPushButton* target = button(*window, focused);
        target->setFocus();
        // Space presses a focused QPushButton by default, which here would type a 5, write to a
        // box or close the window.
        QTest::keyClick(target, Qt::Key_Space);
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Comma);
        // The key code says 1 but the text is full-width: the text decides, so nothing is typed.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_1, QStringLiteral("１"), Qt::NoModifier);
        EXPECT_EQ(readout(*window), u"7."_qs) << focused;
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screen.writes.empty());
}

TEST_F(CalcWindowTest, PointKeyEntersTheCommaOnCommaLocale) {
    // Set before the window is built, so that its button caption and first display text come out
    // with the comma.
    LocaleGuard locale{QLocale(QLocale::German)};
    auto window = open();
    EXPECT_EQ(readout(*window), u"0,"_qs);
    EXPECT_EQ(button(*window, "Decimal")->text(), u","_qs);
    QTest::keyClicks(window.get(), u"1.5"_qs);
    EXPECT_EQ(readout(*window), u"1,5"_qs);
    QTest::keyClicks(window.get(), u","_qs);
    EXPECT_EQ(readout(*window), u"1,5"_qs);
    QTest::keyClicks(window.get(), u"/4="_qs);
    EXPECT_EQ(readout(*window), u"0,375"_qs);
}

TEST_F(CalcWindowTest, TransferCopiesTheDisplayAsShownAndStaysOpen) {
    auto window = open();
    QTest::keyClicks(window.get(), u"12"_qs);
    for (const char* name : {"cmdCalc(0)", "cmdCalc(1)", "cmdCalc(2)"}) {
        QTest::mouseClick(button(*window, name), Qt::LeftButton);
    }
    // The transfers have not disturbed the calculation: the sum still starts from 12.
    QTest::keyClicks(window.get(), u"+3="_qs);
    QTest::mouseClick(button(*window, "cmdCalc(1)"), Qt::LeftButton);

    // A typed number is shown with its trailing separator and a result without, and the transfer
    // keeps that difference: "12." but "15".
    const std::vector<std::pair<ScreenBox, QString>> expected = {{ScreenBox::Calories, u"12."_qs},
                                                                 {ScreenBox::Salt, u"12."_qs},
                                                                 {ScreenBox::Units, u"12."_qs},
                                                                 {ScreenBox::Salt, u"15"_qs}};
    EXPECT_EQ(screen.writes, expected);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(readout(*window), u"15"_qs);
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), u"2"_qs);     // "=" pending: the digit alone
    EXPECT_EQ(ShownAfter(engine, {"%", "="}), u"2.25"_qs);  // the first operand is 15: 15 x 0.15
}

// The transfer buttons and OK have access keys, whichever button has the focus;
// they type nothing into the display.
TEST_F(CalcWindowTest, AltLettersPressTheTransferButtonsAndOk) {
    auto window = open();
    QTest::keyClicks(window.get(), u"12"_qs);
    const std::vector<std::pair<ScreenBox, QString>> expected = {{ScreenBox::Calories, u"12."_qs},
                                                                 {ScreenBox::Salt, u"12."_qs},
                                                                 {ScreenBox::Units, u"12."_qs}};
    const Qt::Key transfers[] = {Qt::Key_N, Qt::Key_E, Qt::Key_T};
    for (std::size_t i = 0; i < std::size(transfers); ++i) {
        // N is pressed from a digit button, E from the button it belongs to and T from a
        // neighbouring transfer button.
        QPushButton* focused = button(*window, i == 0 ? "Number(0)" : "cmdCalc(1)");
        focused->setFocus();
        QTest::keyClick(focused, transfers[i], Qt::AltModifier);
    }
    EXPECT_EQ(screen.writes, expected);
    EXPECT_EQ(readout(*window), u"12."_qs);
    EXPECT_TRUE(window->isVisible());
    // The letters alone and with Ctrl do nothing.
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        QTest::keyClick(window.get(), Qt::Key_N, modifiers);
        QTest::keyClick(window.get(), Qt::Key_O, modifiers);
    }
    EXPECT_EQ(screen.writes, expected);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(button(*window, "Number(5)"), Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Closing only hides the dialog while the unique_ptr owns it, so the label can still be read.
    EXPECT_EQ(readout(*window), u"12."_qs);
}

// On a dark desktop the calculator keeps its light grey behind light buttons.
TEST_F(CalcWindowTest, EveryTextIsReadableOnADarkDesktop) {
    test::DarkDesktop desktop;
    auto window = open();
    EXPECT_EQ(test::LowContrastTexts(*window), QStringList());
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(224, 224, 224));
    // The buttons are light, as the window behind them.
    EXPECT_LT(test::ContrastRatio(button(*window, "Number(7)")->palette().color(QPalette::Button),
                                  window->palette().color(QPalette::Window)),
              1.5);
}

TEST_F(CalcWindowTest, OkClosesTheWindow) {
    auto window = open();
    QTest::mouseClick(button(*window, "cmdCalc(3)"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // OK closes without copying the display into a box.
    EXPECT_TRUE(screen.writes.empty());
}

TEST_F(CalcWindowTest, ReopeningStartsAfreshCentredWhileOperandsSurvive) {
    {
        // The first window is destroyed at the end of this block, so the 15 can only have survived
        // in the engine. The 4 is an unfinished entry, which reopening drops.
        auto first = open();
        QTest::keyClicks(first.get(), u"12+3=4"_qs);
        first->move(first->pos() + QPoint(120, 80));
        first->close();
        EXPECT_FALSE(first->isVisible());
    }
    auto again = open();
    EXPECT_EQ(readout(*again), u"0."_qs);
    EXPECT_EQ(again->pos(), CentredPosition(*again));
    // A digit starts a new number, "=" after it has nothing to calculate, and the
    // first operand is still 15: "% 2 =" multiplies it by 2.
    EXPECT_EQ(ShownAfter(engine, {"2"}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"2", "="}), u"2."_qs);
    EXPECT_EQ(ShownAfter(engine, {"%", "2", "="}), u"30"_qs);
}

TEST_F(CalcWindowTest, DivisionByZeroIsReportedOverTheWindow) {
    auto window = open();
    QString shownWhileAsked;
    // Runs while the box is being answered, so it catches the display at that moment: the divisor
    // "0." is still shown, and the first operand "12." comes back after the answer.
    box.answer([&](const test::MessageRecord&) {
        shownWhileAsked = readout(*window);
        return MessageAnswer::Ok;
    });
    QTest::keyClicks(window.get(), u"12/0="_qs);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].prompt, u"ｾﾞﾛでは除算できません。"_qs);
    EXPECT_EQ(box.shown()[0].title, u"電卓"_qs);
    EXPECT_EQ(box.shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(box.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(shownWhileAsked, u"0."_qs);
    EXPECT_EQ(readout(*window), u"12."_qs);
    EXPECT_TRUE(window->isVisible());
}

// The calculator takes only the keys meant for its own window.
TEST_F(CalcWindowTest, KeysForOtherWindowsPassUntouched) {
    auto window = open();
    // Without a parent this is a window of its own, in the same application as the calculator. The
    // characters and the Escape sent to it are keys the calculator maps, so it has to tell the two
    // windows apart.
    QLineEdit other;
    other.show();
    QTest::keyClicks(&other, u"12+C"_qs);
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(other.text(), u"12+C"_qs);
    EXPECT_EQ(readout(*window), u"0."_qs);
}

}  // namespace
}  // namespace brodelia

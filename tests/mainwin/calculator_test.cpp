// The calculator opened from the main window: both ways of opening it, the
// transfer of its display into the calories, salt and units boxes, a units
// value that outlives the focus coming back, the operands kept from one opening
// to the next, and the program's message box standing over the calculator.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calc/calcengine.h"
#include "calc/calcwindow.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

void Click(QDialog& calc, const char* button) {
    auto* found = calc.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

QString Readout(QDialog& calc) {
    return calc.findChild<QLabel*>(QStringLiteral("Readout"))->text();
}

// Activates a window and waits until it holds the focus. qWaitForWindowActive
// is no help for the calculator: it counts a dialog active as soon as its
// parent is.
bool ActivateAndWait(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// Types on the keyboard into whichever of the calculator's buttons has the focus.
void Type(QDialog& calc, const char* keys) {
    QTest::keyClicks(calc.focusWidget(), QLatin1String(keys));
}

// Uses the calculator as a person does: it is shown and takes the focus, the
// steps act on it, it must still be open after them, and its OK button closes it.
ScriptedModalRunner::Action UseCalculator(std::function<void(QDialog&)> steps) {
    return [steps = std::move(steps)](QDialog& calc) {
        EXPECT_EQ(calc.objectName(), QStringLiteral("frmCalc"));
        calc.show();
        EXPECT_TRUE(ActivateAndWait(calc));
        steps(calc);
        EXPECT_TRUE(calc.isVisible()) << "only OK closes the calculator";
        Click(calc, "cmdCalc(3)");
        EXPECT_FALSE(calc.isVisible());
        return calc.result();
    };
}

class CalculatorTest : public MainWindowTest {
protected:
    void SetUp() override {
        open();
        messages.clear();
    }
    QLineEdit* cookMain(int index) const {
        return find<QLineEdit>(qPrintable(u"txtCookMain(%1)"_qs.arg(index)));
    }
};

TEST_F(CalculatorTest, TheMenuAndTheToolbarOpenItAndAResultGoesToTheCalories) {
    const char* const openers[] = {"mnuDC", "calc"};
    for (const char* opener : openers) {
        type(ScreenBox::Calories, QStringLiteral("old"));
        dialogs.then(UseCalculator([](QDialog& calc) {
            Type(calc, "12+3");
            QTest::keyClick(calc.focusWidget(), Qt::Key_Return);
            ASSERT_EQ(Readout(calc), QStringLiteral("15"));
            Click(calc, "cmdCalc(0)");
        }));
        if (QString::fromLatin1(opener) == u"calc")
            clickToolbar(u"calc"_qs);
        else
            pick(opener);
        EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("15")) << opener;
    }
    EXPECT_EQ(dialogs.shown(), (QStringList{u"frmCalc"_qs, u"frmCalc"_qs}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CalculatorTest, OneOpeningTransfersToSeveralBoxesAndStaysOpen) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    dialogs.then(UseCalculator([this](QDialog& calc) {
        Type(calc, "2.5");
        Click(calc, "cmdCalc(1)");
        EXPECT_EQ(box(ScreenBox::Salt), QStringLiteral("2.5"));
        EXPECT_TRUE(calc.isVisible());
        Click(calc, "cmdCalc(2)");
        EXPECT_EQ(Readout(calc), QStringLiteral("2.5"));
    }));
    pick("mnuDC");
    EXPECT_EQ(box(ScreenBox::Salt), QStringLiteral("2.5"));
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("2.5"));
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("320"));
}

TEST_F(CalculatorTest, UnitsTransferredStayWhenTheFocusComesBackToTheWindow) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    QTest::mouseClick(cookMain(2), Qt::LeftButton);
    ASSERT_EQ(box(ScreenBox::Units), QStringLiteral("4.0"));

    dialogs.then(UseCalculator([](QDialog& calc) {
        Type(calc, "12");
        Click(calc, "cmdCalc(2)");
    }));
    pick("mnuDC");
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("12."));

    ASSERT_TRUE(ActivateAndWait(*window));
    ASSERT_TRUE(cookMain(2)->hasFocus());
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("12."));
}

TEST_F(CalculatorTest, ASecondOpeningShowsZeroWhileTheOperandsAreKept) {
    dialogs.then(UseCalculator([](QDialog& calc) { Type(calc, "12+3="); }));
    pick("mnuDC");

    // 5 % % = multiplies the kept first operand by 0.0005: 15 gives 0.0075,
    // where operands reset to zero would give 0.
    QString opened;
    dialogs.then(UseCalculator([&opened](QDialog& calc) {
        opened = Readout(calc);
        Type(calc, "5%%=");
        Click(calc, "cmdCalc(0)");
    }));
    clickToolbar(u"calc"_qs);
    EXPECT_EQ(opened, QStringLiteral("0."));
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("0.0075"));
}

TEST_F(CalculatorTest, ItsBoxesGoThroughTheWindowsMessageBox) {
    dialogs.then(UseCalculator([this](QDialog& calc) {
        Type(calc, "7/0");
        messages.answer([&calc](const MessageRecord&) {
            EXPECT_TRUE(calc.isVisible());
            return MessageAnswer::Ok;
        });
        Type(calc, "=");
    }));
    pick("mnuDC");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().prompt, QStringLiteral("ｾﾞﾛでは除算できません。"));
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("電卓"));
}

}  // namespace
}  // namespace brodelia::test

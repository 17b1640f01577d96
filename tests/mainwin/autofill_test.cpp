// The units box follows the calories box whenever the user moves the focus
// into one of txtCookMain(0) to txtCookMain(10); focus that comes back from
// another window or a menu does not count.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Counts the focus-in events a widget receives, whatever their reason.
struct FocusInCounter : QObject {
    // The filter sees each event before the widget does. Only events after construction count, so
    // a test creates the counter once the box already has the focus.
    explicit FocusInCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) ++count;
        // False passes the event on; true would swallow it, and the box would never react to the
        // focus.
        return false;
    }
    int count = 0;
};

class AutoFillTest : public MainWindowTest {
protected:
    void SetUp() override {
        open();
        messages.clear();
    }
    // The default locale is shared by the whole process, so the German one set by a test would
    // otherwise reach the tests after it.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QLineEdit* cookMain(int index) const {
        return find<QLineEdit>(qPrintable(u"txtCookMain(%1)"_qs.arg(index)));
    }
    // Clicks into a box from a control outside the eleven.
    void clickInto(int index) {
        // A click on a box that already has the focus sends no focus-in event, so the focus is
        // parked on the search box first.
        find<QComboBox>("cboNameSearch")->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(cookMain(index), Qt::LeftButton);
        ASSERT_TRUE(cookMain(index)->hasFocus());
    }
};

// The expected units are calories divided by 80, to one decimal: 500 gives 6.25, shown as 6.3, and
// 12 gives 0.15, shown as 0.2. Trailing text is ignored and full-width digits count, while zero,
// empty or non-numeric calories empty the box.
TEST_F(AutoFillTest, EnteringAnyOfTheElevenBoxesDerivesTheUnits) {
    struct Case {
        const char* calories;
        const char* units;
    };
    const Case cases[] = {
        {"320", "4.0"},     {"500", "6.3"},    {"1000", "12.5"},  {"40", "0.5"},
        {"1", "0.0"},       {"12", "0.2"},     {"8000", "100.0"}, {"-80", "-1.0"},
        {"", ""},           {"0", ""},         {"abc", ""},       {"320 ", "4.0"},
        {"320kcal", "4.0"}, {"３２０", "4.0"}, {"３２", "0.4"},   {"－８０", "-1.0"},
    };
    int into = 0;
    for (const Case& c : cases) {
        type(ScreenBox::Calories, QString::fromUtf8(c.calories));
        // A leftover value shows that the units were really rewritten, also where the expected
        // result is empty.
        type(ScreenBox::Units, QStringLiteral("old"));
        clickInto(into);
        EXPECT_EQ(box(ScreenBox::Units), QString::fromLatin1(c.units)) << "calories " << c.calories;
        // Sixteen cases walk through indexes 0 to 10 and start over at 0, so each of the eleven
        // boxes is entered at least once.
        into = (into + 1) % 11;
    }
}

TEST_F(AutoFillTest, UnitsTypedByHandGiveWayWhenTheFocusMovesToTheNameBox) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    clickInto(4);
    // Selecting first makes the typed keys replace the 4.0 that entering the box has just derived.
    cookMain(4)->selectAll();
    QTest::keyClicks(cookMain(4), QStringLiteral("3.5"));
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("3.5"));
    QTest::mouseClick(cookMain(0), Qt::LeftButton);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("4.0"));
}

TEST_F(AutoFillTest, UnitsTypedByHandStayWhileTheFocusIsElsewhere) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    clickInto(4);
    type(ScreenBox::Units, QStringLiteral("3.5"));
    QTest::mouseClick(find<QWidget>("txtMemo"), Qt::LeftButton);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("3.5"));
    // The stored record shows that picking the menu item derived nothing either: 320 calories
    // would have given 4.0, yet 3.5 is stored, padded to four characters.
    pick("mnuRR");
    EXPECT_EQ(window->store().table.readField(1, RecipeField::ExchangeUnits),
              QStringLiteral("3.5 "));
}

TEST_F(AutoFillTest, FocusComingBackFromAnotherWindowLeavesTheUnitsAlone) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    clickInto(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    FocusInCounter focusIns(*cookMain(2));

    // Another window takes the focus; meanwhile a value lands in the units box.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    type(ScreenBox::Units, QStringLiteral("1.5"));
    other.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(cookMain(2)->hasFocus());
    // One focus-in proves that the box did get the focus back; without it the unchanged units
    // would prove nothing.
    EXPECT_EQ(focusIns.count, 1);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("1.5"));

    // The rule still works after the return: a move made by the user replaces 1.5 with 320 / 80.
    QTest::mouseClick(cookMain(0), Qt::LeftButton);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("4.0"));
}

TEST_F(AutoFillTest, FocusComingBackFromAMenuLeavesTheUnitsAlone) {
    type(ScreenBox::Calories, QStringLiteral("320"));
    clickInto(4);
    type(ScreenBox::Units, QStringLiteral("3.5"));
    FocusInCounter focusIns(*cookMain(4));
    auto* menu = find<QMenu>("mnuLL");
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->close();
    // Lets pending events from the closing menu be handled before the focus is checked.
    QApplication::processEvents();
    ASSERT_TRUE(cookMain(4)->hasFocus());
    EXPECT_EQ(focusIns.count, 1);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("3.5"));
}

TEST_F(AutoFillTest, TheLocalesDecimalSeparatorIsUsed) {
    // The window is already open here, so the new separator has to reach units derived later, not
    // just windows created later.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    type(ScreenBox::Calories, QStringLiteral("500"));
    clickInto(0);
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("6,3"));
}

}  // namespace
}  // namespace brodelia::test

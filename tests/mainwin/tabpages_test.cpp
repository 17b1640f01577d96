// The tab bar and the page of SSTab1 never disagree, whatever moves the focus,
// and a click on a tab puts the cursor into that page's first box; クリア and
// まずクリア leave the cursor in the name box with no composition left open.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "mainwin/tabcontainer.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Each page and the box a click on its tab leads to.
struct Page {
    const char* firstBox;
    const char* letter;
};
constexpr std::array<Page, 4> kPages = {{
    {"txtZairyou", "a"},
    {"txtMake", "b"},
    {"txtMemo", "c"},
    {"txtZaikey(0)", "d"},
}};

class TabPagesTest : public MainWindowTest {
protected:
    void SetUp() override {
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        tabs = find<QTabWidget>("SSTab1");
    }

    void clickTab(int page) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(page).center());
    }
    // The one page that stands shown, or -1 when none or more than one does.
    int shownPage() const {
        int shown = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->widget(i)->isVisible()) continue;
            if (shown >= 0) return -1;
            shown = i;
        }
        return shown;
    }
    // The highlighted tab and the page shown are one, and `page`.
    void expectShowing(int page) const {
        EXPECT_EQ(tabs->tabBar()->currentIndex(), page);
        EXPECT_EQ(shownPage(), page);
        EXPECT_EQ(tabs->currentWidget(), tabs->widget(page));
    }
    static QString textOf(QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
        return static_cast<QPlainTextEdit*>(box)->toPlainText();
    }
    void typeInto(const char* boxName, const char* text) {
        auto* box = find<QWidget>(boxName);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    QTabWidget* tabs = nullptr;
};

// Every order of the four tabs, from a cleared screen whose cursor stands in
// the name box: each click shows its page under its highlighted tab, and what
// is typed next lands in that page's first box.
TEST_F(TabPagesTest, EveryOrderOfClicksKeepsTheBarOnThePageShown) {
    std::array<int, 4> order = {0, 1, 2, 3};
    do {
        SCOPED_TRACE(::testing::Message()
                     << "order " << order[0] << order[1] << order[2] << order[3]);
        pick("mnuRC");
        for (const int page : order) {
            SCOPED_TRACE(::testing::Message() << "page " << page);
            clickTab(page);
            expectShowing(page);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->objectName().toStdString(), kPages[page].firstBox);
            EXPECT_TRUE(tabs->widget(page)->isAncestorOf(focused));
            QTest::keyClicks(focused, QString::fromLatin1(kPages[page].letter));
        }
        for (const Page& page : kPages) {
            EXPECT_EQ(textOf(find<QWidget>(page.firstBox)), QString::fromLatin1(page.letter))
                << page.firstBox;
        }
        // The cursor left on one page, a click on each other tab.
        for (const int from : order) {
            for (int to = 0; to < tabs->count(); ++to) {
                if (to == from) continue;
                clickTab(from);
                clickTab(to);
                expectShowing(to);
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// The steps that once parted the bar from its page: typing on one page (or in
// a box on none), then a click on another tab.
TEST_F(TabPagesTest, AClickAfterTypingAnywhereShowsThatPage) {
    struct Case {
        const char* typedIn;
        int clicked;
    };
    const Case cases[] = {
        {"txtMemo", 0},         {"txtMemo", 1},       {"txtMemo", 3},         {"txtZaikey(0)", 0},
        {"txtZaikey(6)", 2},    {"txtMake", 3},       {"txtZairyou", 2},      {"txtCookMain(0)", 0},
        {"txtCookMain(10)", 3}, {"cboNameSearch", 1}, {"cboSearchResalt", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedIn);
        pick("mnuRC");
        // The page of the box is shown as it takes the focus.
        typeInto(c.typedIn, "z");
        EXPECT_EQ(tabs->tabBar()->currentIndex(), shownPage());
        clickTab(c.clicked);
        expectShowing(c.clicked);
        QTest::keyClicks(QApplication::focusWidget(), u"q"_qs);
        EXPECT_TRUE(textOf(find<QWidget>(kPages[c.clicked].firstBox)).endsWith(u'q'));
        // Another click on the tab now highlighted keeps it.
        clickTab(c.clicked);
        expectShowing(c.clicked);
    }
}

// Moving the focus without a click (Tab, Ctrl+Tab, a box focused by the
// program) keeps the bar and the page together too.
TEST_F(TabPagesTest, FocusMovedByKeysOrTheProgramKeepsTheBarOnThePageShown) {
    typeInto("txtMemo", "m");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->tabBar()->currentIndex(), shownPage());
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    find<QWidget>("txtZaikey(3)")->setFocus(Qt::OtherFocusReason);
    expectShowing(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    expectShowing(3);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtZaikey(2)"));
    find<QWidget>("txtMake")->setFocus(Qt::OtherFocusReason);
    expectShowing(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    expectShowing(2);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtMemo"));
}

// クリア by its menu item, its toolbar button and まずクリア, from a box on a page
// and from one off the pages: the cursor stands in the name box afterwards.
TEST_F(TabPagesTest, ClearingLeavesTheCursorInTheNameBox) {
    const char* from[] = {"txtMemo", "txtZaikey(6)", "txtCookMain(9)", "cboSearchResalt"};
    const auto runs = std::to_array<std::function<void()>>({
        [this] { pick("mnuRC"); },
        [this] { pick("mnuKC"); },
        [this] { clickToolbar(u"clear"_qs); },
    });
    for (const char* start : from) {
        for (std::size_t run = 0; run < runs.size(); ++run) {
            SCOPED_TRACE(::testing::Message() << start << " clear " << run);
            typeInto(start, "w");
            runs[run]();
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtCookMain(0)"));
            EXPECT_EQ(tabs->tabBar()->currentIndex(), shownPage());
            QTest::keyClicks(QApplication::focusWidget(), u"Oyako"_qs);
            EXPECT_EQ(box(ScreenBox::Name), u"Oyako"_qs);
            EXPECT_EQ(box(ScreenBox::Memo), QString());
        }
    }
}

// A word still being composed in a box is gone after the clear: a single-line
// box draws as the empty box it is, a multi-line box keeps no preedit.
TEST_F(TabPagesTest, ClearingEndsTheCompositionOfEveryBox) {
    QApplication::setCursorFlashTime(0);
    auto* name = find<QLineEdit>("txtCookMain(0)");
    name->setFocus(Qt::MouseFocusReason);
    const QImage empty = name->grab().toImage();
    QInputMethodEvent composing(u"とまと"_qs, {});
    QApplication::sendEvent(name, &composing);
    ASSERT_NE(name->grab().toImage(), empty);
    auto* memo = find<QPlainTextEdit>("txtMemo");
    QInputMethodEvent inMemo(u"めも"_qs, {});
    QApplication::sendEvent(memo, &inMemo);
    ASSERT_EQ(memo->document()->firstBlock().layout()->preeditAreaText(), u"めも"_qs);

    pick("mnuRC");
    EXPECT_EQ(memo->document()->firstBlock().layout()->preeditAreaText(), QString());
    EXPECT_EQ(name->grab().toImage(), empty);
    QTest::keyClicks(name, u"Tofu"_qs);
    EXPECT_EQ(box(ScreenBox::Name), u"Tofu"_qs);
}

}  // namespace
}  // namespace brodelia::test

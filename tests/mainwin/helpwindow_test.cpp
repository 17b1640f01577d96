// The help window on the program's own help file: a search with Ctrl+F that
// goes forward and backward round the page, back and forward through the
// topics followed, Esc to close, no sideways scrolling at the window's size
// and links readable on the page.

#include "mainwin/helpwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "darkdesktop.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

class HelpWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        openWithProgramFolder(QString::fromUtf8(BRODELIA_HELP_FOLDER));
        openHelp();
    }
    void openHelp() {
        pick("mnuHH");
        help = window->helpWindow();
        ASSERT_NE(help, nullptr);
        // The window the shortcuts belong to holds the keyboard, as it does
        // once the help opens on a desktop.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            help->activateWindow();
            return QApplication::activeWindow() == help;
        }));
    }
    QTextBrowser& browser() const { return help->browser(); }
    QToolButton* button(const char* name) const {
        return help->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Ctrl+F, the text typed into the search field, Enter.
    void search(const QString& text) {
        QTest::keyClick(&browser(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), &help->searchField());
        help->searchField().setText(text);
        QTest::keyClick(&help->searchField(), Qt::Key_Return);
    }
    int found() const { return browser().textCursor().selectionStart(); }

    HelpWindow* help = nullptr;
};

TEST_F(HelpWindowTest, SearchGoesForwardAndBackwardRoundThePage) {
    search(u"電卓"_qs);
    EXPECT_EQ(browser().textCursor().selectedText(), u"電卓"_qs);
    const int first = found();
    std::vector<int> places = {first};
    // F3 and 次 go on; the page's end leads round to the first place again.
    for (int i = 0; i < 50 && (places.size() < 2 || places.back() != first); ++i) {
        if (i % 2 == 0) {
            QTest::keyClick(&help->searchField(), Qt::Key_F3);
        } else {
            button("HelpFindNext")->click();
        }
        places.push_back(found());
    }
    ASSERT_EQ(places.back(), first) << "the search did not come round";
    ASSERT_GT(places.size(), 3u);
    for (std::size_t i = 1; i + 1 < places.size(); ++i) EXPECT_GT(places[i], places[i - 1]);
    // Shift+F3, Shift+Enter and 前 walk back, round the start to the last place.
    QTest::keyClick(&help->searchField(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(found(), places[places.size() - 2]);
    QTest::keyClick(&help->searchField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(found(), places[places.size() - 3]);
    button("HelpFindPrevious")->click();
    EXPECT_EQ(found(), places[places.size() - 4]);
    EXPECT_TRUE(help->findChild<QLabel*>(u"HelpNotFound"_qs)->text().isEmpty());
}

TEST_F(HelpWindowTest, AWordThatIsNotThereIsReportedAndMovesNothing) {
    search(u"電卓"_qs);
    const int place = found();
    search(u"存在しない言葉"_qs);
    EXPECT_EQ(found(), place);
    EXPECT_EQ(help->findChild<QLabel*>(u"HelpNotFound"_qs)->text(), u"見つかりません"_qs);
}

TEST_F(HelpWindowTest, BackAndForwardFollowTheTopicsVisited) {
    QToolButton* back = button("HelpBack");
    QToolButton* forward = button("HelpForward");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    browser().setSource(QUrl(u"#context-9"_qs));
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(browser().source().fragment(), u"context-1"_qs);
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(browser().source().fragment(), u"context-9"_qs);
    QTest::keyClick(&browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser().source().fragment(), u"context-1"_qs);
    QTest::keyClick(&browser(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(browser().source().fragment(), u"context-9"_qs);
}

TEST_F(HelpWindowTest, EscClosesTheWindowFromThePageAndFromTheSearchField) {
    for (QWidget* from :
         {static_cast<QWidget*>(&browser()), static_cast<QWidget*>(&help->searchField())}) {
        openHelp();
        ASSERT_TRUE(help->isVisible());
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << from->objectName().toStdString();
    }
    EXPECT_TRUE(window->isVisible());
}

// At the window's size no topic makes the page wider than the window.
TEST_F(HelpWindowTest, ThePageNeverScrollsSideways) {
    for (int topic = 1; topic <= 14; ++topic) {
        browser().setSource(QUrl(u"#context-"_qs + QString::number(topic)));
        QApplication::processEvents();
        EXPECT_EQ(browser().horizontalScrollBar()->maximum(), 0) << "topic " << topic;
        EXPECT_FALSE(browser().horizontalScrollBar()->isVisible()) << "topic " << topic;
    }
}

TEST_F(HelpWindowTest, LinksAreReadableOnTheDesignsPageOnADarkDesktop) {
    DarkDesktop desktop;
    const QPalette& page = browser().palette();
    EXPECT_GE(ContrastRatio(page.color(QPalette::Link), page.color(QPalette::Base)), 4.5);
    EXPECT_GE(ContrastRatio(page.color(QPalette::LinkVisited), page.color(QPalette::Base)), 4.5);
    EXPECT_EQ(LowContrastTexts(*help), QStringList());
}

}  // namespace
}  // namespace brodelia::test

// On a dark desktop the main window, its menus and the help window keep the
// design's colours: every text stands on the light background it was designed
// for, at a contrast of at least 4.5:1.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include "darkdesktop.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

class DarkThemeTest : public MainWindowTest {
protected:
    void SetUp() override {
        WriteDatabase(u"brodelia.dat"_qs, NumberedRecipes(2));
        open();
    }
    DarkDesktop desktop;
};

// The check itself: a label in the design's purple on the desktop's dark window.
TEST(DarkDesktopCheck, SeesDesignColoursOnADarkBackground) {
    DarkDesktop desktop;
    QWidget window;
    auto* label = new QLabel(u"1"_qs, &window);
    QPalette purple = label->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label->setPalette(purple);
    EXPECT_EQ(LowContrastTexts(window).size(), 1);
}

TEST_F(DarkThemeTest, EveryTextOfTheMainWindowIsReadable) {
    EXPECT_EQ(LowContrastTexts(*window), QStringList());
    // Every page of the tab container, each shown in turn.
    auto* tabs = find<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(LowContrastTexts(*window), QStringList()) << "page " << i;
    }
}

TEST_F(DarkThemeTest, TheBoxesKeepTheirDesignColoursOnWhite) {
    struct Case {
        const char* box;
        QColor text;
    };
    const Case cases[] = {
        {"txtCookMain(0)", QColor(0, 0, 255)}, {"txtCookMain(1)", QColor(128, 0, 128)},
        {"txtCookMain(2)", QColor(128, 0, 0)}, {"txtCookMain(9)", QColor(0, 0, 0)},
        {"txtZaikey(6)", QColor(0, 0, 0)},     {"txtMemo", QColor(0, 0, 0)}};
    for (const Case& c : cases) {
        const QPalette& palette = find<QWidget>(c.box)->palette();
        EXPECT_EQ(palette.color(QPalette::Text), c.text) << c.box;
        EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white)) << c.box;
    }
}

// The entries of the two lists drop down in black on the list's own colour.
TEST_F(DarkThemeTest, TheListsDropDownInTheirOwnColours) {
    struct Case {
        const char* list;
        QColor back;
    };
    for (const Case& c :
         {Case{"cboNameSearch", QColor(0, 255, 0)}, Case{"cboSearchResalt", QColor(255, 255, 0)}}) {
        auto* list = find<QComboBox>(c.list);
        list->showPopup();
        const QPalette& entries = list->view()->palette();
        EXPECT_EQ(entries.color(QPalette::Text), QColor(Qt::black)) << c.list;
        EXPECT_EQ(entries.color(QPalette::Base), c.back) << c.list;
        EXPECT_EQ(entries.color(QPalette::Window), c.back) << c.list;
        EXPECT_EQ(entries.color(QPalette::WindowText), QColor(Qt::black)) << c.list;
        EXPECT_GE(ContrastRatio(entries.color(QPalette::HighlightedText),
                                entries.color(QPalette::Highlight)),
                  4.5)
            << c.list;
        list->hidePopup();
    }
}

TEST_F(DarkThemeTest, TheHelpWindowIsReadable) {
    window->openHelp();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_EQ(LowContrastTexts(*window->helpWindow()), QStringList());
}

}  // namespace
}  // namespace brodelia::test

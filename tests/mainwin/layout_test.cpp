// The main window as laid out: design names, captions, menus, toolbar, tab
// order, fonts, and no control overlapping another or cutting its caption.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "commonui/fontsubstitutes.h"
#include "commonui/pixelpicture.h"
#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Opens the main window over a two-recipe database and compares what the live widgets report with
// tables of expected names, captions, places, orders and fonts. The font substitutes are
// registered once, ahead of the first window, because sizes and caption widths depend on them.
// Widgets are looked up by object name through find, so the names in the tables are the keys to
// the rest. Several tests flatten what they read into one QStringList and compare it whole, so a
// missing, extra or moved entry shows up beside its neighbours. The later tests move the focus,
// send keys or fill in values before they measure.
class LayoutTest : public MainWindowTest {
protected:
    // GoogleTest calls this once before the first test of the suite, so the fonts are in place
    // before SetUp builds a window.
    static void SetUpTestSuite() { RegisterFontSubstitutes(); }
    void SetUp() override {
        // The database must be on disk before open, which starts the window on these two recipes.
        WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(2));
        open();
    }
};

TEST_F(LayoutTest, EveryBoxHasItsDesignNameAndAnAccessibleCaption) {
    // The name serves both the lookup and the failure message; the caption is kept as UTF-16 and
    // becomes a QString only for the comparison.
    struct Case {
        const char* name;
        const char16_t* accessibleName;
    };
    // The number in brackets is part of the object name, not an index into an array here. Names
    // count from 0 and captions from 1, so txtZaikey(6) is keyword 7; of the keyword boxes only
    // the first and the last are listed.
    const Case boxes[] = {
        {"txtCookMain(0)", u"料理名"},           {"txtCookMain(1)", u"ジャンル"},
        {"txtCookMain(2)", u"熱量 (kcal)"},      {"txtCookMain(3)", u"塩分 (g)"},
        {"txtCookMain(4)", u"DM単位"},           {"txtCookMain(5)", u"熱量 下限 (kcal)"},
        {"txtCookMain(6)", u"熱量 上限 (kcal)"}, {"txtCookMain(7)", u"塩分 下限 (g)"},
        {"txtCookMain(8)", u"塩分 上限 (g)"},    {"txtCookMain(9)", u"単位 下限"},
        {"txtCookMain(10)", u"単位 上限"},       {"txtZaikey(0)", u"材料キーワード1"},
        {"txtZaikey(6)", u"材料キーワード7"},    {"cboNameSearch", u"料理名リスト"},
        {"cboSearchResalt", u"該当料理名"},
    };
    for (const Case& c : boxes) {
        auto* widget = find<QWidget>(c.name);
        // An assertion rather than an expectation, because the next line goes through the pointer.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->accessibleName(), QString::fromUtf16(c.accessibleName)) << c.name;
    }
    // These are looked up as QPlainTextEdit, since the scroll bar policy is not part of QWidget.
    const Case longBoxes[] = {
        {"txtZairyou", u"材料"}, {"txtMake", u"作り方"}, {"txtMemo", u"一口メモ"}};
    for (const Case& c : longBoxes) {
        SCOPED_TRACE(c.name);
        auto* box = find<QPlainTextEdit>(c.name);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->accessibleName(), QString::fromUtf16(c.accessibleName));
        // A bar that is always shown keeps the text area at one width, so lines do not wrap anew
        // when the text outgrows the box.
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // These only have to exist under their names; no accessible name is asked of them.
    for (const char* name : {"pnlCount", "pnlTime", "pnlGaitou", "SSPanel1", "SSPanel18", "Label1",
                             "Label20", "Label26", "Label27", "Image1", "Line1", "Line2"}) {
        EXPECT_NE(find<QWidget>(name), nullptr) << name;
    }
    EXPECT_EQ(window->objectName(), QStringLiteral("frmCookMain"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brodelia"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // QTimer counts in milliseconds. The interval alone would not show that the timer was started,
    // hence the second check.
    EXPECT_EQ(find<QTimer>("Timer1")->interval(), 60);
    EXPECT_TRUE(find<QTimer>("Timer1")->isActive());
}

TEST_F(LayoutTest, ClientAreaAndPlacesComeFromTheTwipsTables) {
    // The expected values are in pixels; at 96 dots per inch one pixel is 15 twips.
    EXPECT_EQ(window->centralWidget()->size(), QSize(578, 424));
    // QRect takes left, top, width and height, so this box covers x 64 to 384 and y 8 to 34 of its
    // parent.
    EXPECT_EQ(find<QWidget>("txtCookMain(0)")->geometry(), QRect(64, 8, 321, 27));
    EXPECT_EQ(find<QWidget>("SSTab1")->geometry(), QRect(8, 120, 521, 249));
    // Inside the frame, places are the frame's own.
    EXPECT_EQ(find<QWidget>("txtCookMain(10)")->parentWidget()->objectName(),
              QStringLiteral("SSFrame2"));
    EXPECT_EQ(find<QWidget>("txtCookMain(10)")->geometry(), QRect(96, 72, 28, 18));
    // The counter sizes itself to its text and keeps its place.
    auto* count = find<QLabel>("pnlCount");
    // Position and size are checked apart, because the size follows the text and font and has no
    // fixed number to compare with.
    EXPECT_EQ(count->pos(), QPoint(189, 72));
    EXPECT_EQ(count->size(), count->sizeHint());
}

TEST_F(LayoutTest, PositionControlIsNeverShown) {
    auto* position = find<QScrollBar>("vsbCookMain");
    ASSERT_NE(position, nullptr);
    EXPECT_FALSE(position->isVisible());
    // isVisible is also false for a widget whose parent is not showing; isHidden says that the
    // control itself is hidden, so showing its parent would not bring it up.
    EXPECT_TRUE(position->isHidden());
}

// The file menu's collection items stand below a line after its three items.
TEST_F(LayoutTest, SixMenusWithTheirItemsInOrderAndNoShortcuts) {
    // One string stands for one menu: object name, title, a colon, then the items as name and
    // text, with ---- for a separator. The & marks stay in the strings, so the access letters are
    // compared too.
    const QStringList expected = {
        u"mnuLL レシピ(&R): mnuRC クリア(&C), mnuRR 登録(&R), mnuRN 更新(&N), mnuRD 削除(&D), "
        u"mnuRF 前のレシピ(&F), mnuRL 次のレシピ(&L)"_qs,
        u"mnuFF ファイル(&F): mnuFT レシピファイル出力(&T), mnuFO レシピファイル開く(&O), "
        u"mnuFK レシピファイル削除(&K), ----, mnuFI レシピの取り込み(&I)…, mnuFE 書き出し(&E)…, "
        u"mnuFP 印刷(&P)…"_qs,
        u"mnuFS 検索(&S): mnuKC まずクリア(&U), mnuRS レシピ検索(&S)"_qs,
        u"mnuCC 電卓(&L): mnuDC 電卓(&X)"_qs,
        u"mnuFH ヘルプ(&H): mnuHH ヘルプ(&H), mnuFA バージョン情報(&A)"_qs,
        u"mnuFQ 終了(&Q): mnuQQ 終了(&Q)"_qs,
    };
    QStringList menus;
    for (QAction* menuAction : window->menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        QStringList items;
        for (QAction* item : menu->actions()) {
            // A separator has no command to name, so it is noted by its place alone and skips the
            // shortcut check.
            if (item->isSeparator()) {
                items.append(u"----"_qs);
                continue;
            }
            // The access letter marked by & in the text does not count as a shortcut, so a text
            // such as クリア(&C) passes here.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
            items.append(item->objectName() + u' ' + item->text());
        }
        menus.append(menu->objectName() + u' ' + menu->title() + u": "_qs + items.join(u", "_qs));
    }
    EXPECT_EQ(menus, expected);
}

TEST_F(LayoutTest, ToolbarHasTwelveButtonsWithKeysTooltipsAndPictures) {
    // Each entry is the action's data, which is the key its command goes by, followed by the
    // tooltip.
    const QStringList expected = {
        u"clear 画面データのクリア"_qs,
        u"regist レシピの登録"_qs,
        u"renew レシピの更新"_qs,
        u"del レシピの削除"_qs,
        u"search レシピの検索"_qs,
        u"fileout レシピをファイルへ出力"_qs,
        u"fileopen レシピ・ファイルのオープン"_qs,
        u"kill レシピ・ファイルの削除"_qs,
        u"calc 電卓"_qs,
        u"help ヘルプ"_qs,
        u"about バージョン情報"_qs,
        u"end 終了"_qs,
    };
    auto* toolbar = find<QToolBar>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->orientation(), Qt::Vertical);
    QStringList buttons;
    // Starting at -1 lets the first button stand at y 0. The strict comparison below then fails
    // for two buttons at the same height, as a second column would give.
    int previousTop = -1;
    for (QAction* button : toolbar->actions()) {
        buttons.append(button->data().toString() + u' ' + button->toolTip());
        EXPECT_FALSE(button->icon().isNull()) << button->data().toString().toStdString();
        // The same actions sit in the menus, where their icons would otherwise appear beside the
        // texts.
        EXPECT_FALSE(button->isIconVisibleInMenu()) << button->data().toString().toStdString();
        auto* widget = qobject_cast<QToolButton*>(toolbar->widgetForAction(button));
        // Every button is on the bar itself, one below the other, none in an overflow menu,
        // showing its picture and no caption.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // QToolBar hides the buttons it has no room for and offers them in its extension menu, so
        // a button that is visible did fit on the bar.
        EXPECT_TRUE(widget->isVisible()) << button->data().toString().toStdString();
        EXPECT_GT(widget->y(), previousTop);
        previousTop = widget->y();
    }
    EXPECT_EQ(buttons, expected);
}

// On a screen scaled by 2, the toolbar and the window icon draw from their own
// pictures at twice the size, not from enlarged small ones, whatever the scale
// was when the window was built.
TEST_F(LayoutTest, AScaledScreenGetsThePicturesDrawnForIt) {
    for (QAction* button : find<QToolBar>("Toolbar1")->actions()) {
        SCOPED_TRACE(button->data().toString().toStdString());
        // A request for 20 by 20 at ratio 2.0 means 40 by 40 device pixels. QIcon does not enlarge
        // a pixmap that is too small, so an icon holding only the 20 pixel picture would come back
        // smaller and fail the size check.
        const QImage drawn = button->icon().pixmap(QSize(20, 20), 2.0).toImage();
        EXPECT_EQ(drawn.size(), QSize(40, 40));
        EXPECT_FALSE(drawn.isNull());
    }
    const QImage icon = window->windowIcon().pixmap(QSize(48, 48), 2.0).toImage();
    const QImage doubled = ReadPixelPicture(u":/icons/app@2x.pixels"_qs);
    ASSERT_EQ(icon.size(), QSize(96, 96));
    // QImage's comparison also takes the pixel format into account, so the reference picture is
    // brought to the icon's format first; otherwise equal pictures could count as different.
    EXPECT_EQ(icon, doubled.convertToFormat(icon.format()));
}

// A button and the menu item of its command are one action, so disabling or
// changing one changes both; まずクリア shares クリア's command but not its button.
TEST_F(LayoutTest, ToolbarButtonsAreTheMenuItemsActions) {
    // The toolbar key comes from the action's data and the mnu name from its object name. Reading
    // both from one action on the toolbar is what shows that button and menu item are the same
    // object.
    const QStringList expected = {
        u"clear mnuRC"_qs,  u"regist mnuRR"_qs,  u"renew mnuRN"_qs,    u"del mnuRD"_qs,
        u"search mnuRS"_qs, u"fileout mnuFT"_qs, u"fileopen mnuFO"_qs, u"kill mnuFK"_qs,
        u"calc mnuDC"_qs,   u"help mnuHH"_qs,    u"about mnuFA"_qs,    u"end mnuQQ"_qs,
    };
    QStringList buttons;
    for (QAction* button : find<QToolBar>("Toolbar1")->actions())
        buttons.append(button->data().toString() + u' ' + button->objectName());
    EXPECT_EQ(buttons, expected);
    // An action whose data was never set returns an invalid QVariant, so this item carries no
    // toolbar key.
    EXPECT_FALSE(find<QAction>("mnuKC")->data().isValid());
}

// The tabs fill the strip along the container's foot that the pages leave free,
// and the pages keep the room their controls are placed in.
TEST_F(LayoutTest, TabsAreAsHighAsTheStripBelowThePages) {
    auto* tabs = find<QTabWidget>("SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabBar()->tabRect(i).height(), 18) << i;
        EXPECT_GT(tabs->tabBar()->tabRect(i).width(), 0) << i;
    }
    // The container is 521 by 249, which leaves a page 4 pixels narrower and 20 lower. The current
    // page is the one measured, because a stacked page gets its size when it is shown.
    EXPECT_EQ(tabs->currentWidget()->size(), QSize(517, 229));
}

TEST_F(LayoutTest, TabContainerOpensOnTheMemoPage) {
    auto* tabs = find<QTabWidget>("SSTab1");
    // The count is asserted first, since widget(3) below needs a fourth page.
    ASSERT_EQ(tabs->count(), 4);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions.append(tabs->tabText(i));
        EXPECT_EQ(tabs->tabBar()->tabTextColor(i), QColor(128, 0, 128));
    }
    EXPECT_EQ(captions,
              (QStringList{u"材料"_qs, u"作り方"_qs, u"一口メモ"_qs, u"材料キーワード"_qs}));
    // Indexes start at 0, so 2 is the third caption, 一口メモ.
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_TRUE(find<QWidget>("txtMemo")->isVisible());
    // isAncestorOf accepts a box nested deeper in the page, where a comparison with its direct
    // parent would not.
    EXPECT_TRUE(tabs->widget(3)->isAncestorOf(find<QWidget>("txtZaikey(6)")));
    EXPECT_TRUE(find<QLabel>("Label27")->text().startsWith(u"  材料は"));
    EXPECT_TRUE(find<QLabel>("Label1")->text().startsWith(u"  材料名を"));
}

TEST_F(LayoutTest, TabOrderRunsThroughTheBoxesAsDesigned) {
    const QStringList expected = {
        u"txtCookMain(0)"_qs, u"txtCookMain(1)"_qs,  u"txtCookMain(2)"_qs,  u"txtCookMain(3)"_qs,
        u"txtCookMain(4)"_qs, u"txtZairyou"_qs,      u"cboNameSearch"_qs,   u"txtZaikey(0)"_qs,
        u"txtZaikey(1)"_qs,   u"txtZaikey(2)"_qs,    u"txtZaikey(3)"_qs,    u"txtZaikey(4)"_qs,
        u"txtZaikey(5)"_qs,   u"txtZaikey(6)"_qs,    u"cboSearchResalt"_qs, u"txtMemo"_qs,
        u"txtMake"_qs,        u"SSdata(0)"_qs,       u"SSdata(1)"_qs,       u"SSTab1"_qs,
        u"txtCookMain(5)"_qs, u"txtCookMain(6)"_qs,  u"txtCookMain(7)"_qs,  u"txtCookMain(8)"_qs,
        u"txtCookMain(9)"_qs, u"txtCookMain(10)"_qs,
    };
    QStringList chain;
    QWidget* widget = find<QWidget>("txtCookMain(0)");
    // The focus chain is a ring that also runs through containers and unnamed inner widgets, so
    // the inner loop steps on until it meets a name from the list. It ends at the latest on coming
    // round to the name box. A box out of place appears in the chain where it really stands, and
    // the comparison after the loop fails.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
        while (widget->objectName().isEmpty() || !expected.contains(widget->objectName())) {
            widget = widget->nextInFocusChain();
        }
    }
    EXPECT_EQ(chain, expected);
    // A freshly opened window has the focus in the name box, the start of the chain.
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtCookMain(0)"));
}

// The input method is off in the nine number boxes, so digits arrive half-width
// whatever its mode; the text boxes keep it. This is the question an input method
// asks the focused box before it takes the keys.
TEST_F(LayoutTest, TheInputMethodIsOffInTheNumberBoxesOnly) {
    QStringList textBoxes = {u"txtCookMain(0)"_qs, u"txtCookMain(1)"_qs, u"txtZairyou"_qs,
                             u"txtMake"_qs, u"txtMemo"_qs};
    QStringList numberBoxes;
    for (int i = 0; i < 7; ++i) textBoxes.append(u"txtZaikey(%1)"_qs.arg(i));
    // Boxes 2 to 10 are the nine number boxes; 0 and 1 of the same family take text and stand in
    // the other list.
    for (int i = 2; i <= 10; ++i) numberBoxes.append(u"txtCookMain(%1)"_qs.arg(i));
    for (const QString& name : textBoxes + numberBoxes) {
        const bool number = numberBoxes.contains(name);
        auto* widget = window->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        widget->setFocus(Qt::OtherFocusReason);
        // The event names the property being asked for, and the receiver writes its answer into
        // the same event.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        // The query goes to the focus object, not straight to the widget, because that is the
        // object an input method talks to.
        QApplication::sendEvent(QApplication::focusObject(), &query);
        EXPECT_EQ(query.value(Qt::ImEnabled).toBool(), !number)
            << widget->objectName().toStdString();
    }
}

// Pressing Tab from the name box visits every control of the chain in order and
// comes round to the name box; Shift+Tab walks it back. A box on another page
// of SSTab1 shows its page as it takes the focus.
TEST_F(LayoutTest, TabAndShiftTabWalkTheWholeChainShowingEachBoxsPage) {
    // The page is the index SSTab1 must show once the control has the focus, whether or not the
    // control lies on a page.
    struct Step {
        const char* control;
        int page;
    };
    // A control that calls for no page of its own leaves the last one showing: cboNameSearch
    // follows txtZairyou and stays on 0, then txtZaikey(0) brings up 3. The step from txtZairyou
    // to cboNameSearch also shows that Tab leaves a long text box instead of being typed into it.
    const std::vector<Step> forward = {
        {"txtCookMain(1)", 2},  {"txtCookMain(2)", 2},  {"txtCookMain(3)", 2},
        {"txtCookMain(4)", 2},  {"txtZairyou", 0},      {"cboNameSearch", 0},
        {"txtZaikey(0)", 3},    {"txtZaikey(1)", 3},    {"txtZaikey(2)", 3},
        {"txtZaikey(3)", 3},    {"txtZaikey(4)", 3},    {"txtZaikey(5)", 3},
        {"txtZaikey(6)", 3},    {"cboSearchResalt", 3}, {"txtMemo", 2},
        {"txtMake", 1},         {"SSdata(0)", 1},       {"SSdata(1)", 1},
        {"SSTab1", 1},          {"txtCookMain(5)", 1},  {"txtCookMain(6)", 1},
        {"txtCookMain(7)", 1},  {"txtCookMain(8)", 1},  {"txtCookMain(9)", 1},
        {"txtCookMain(10)", 1}, {"txtCookMain(0)", 1},
    };
    // The pages are not the forward ones reversed, because a control that leaves the page alone
    // inherits it from the other side. cboSearchResalt shows 3 on the way forward, coming from
    // txtZaikey(6), but 2 on the way back, coming from txtMemo.
    const std::vector<Step> backward = {
        {"txtCookMain(10)", 1}, {"txtCookMain(9)", 1}, {"txtCookMain(8)", 1},
        {"txtCookMain(7)", 1},  {"txtCookMain(6)", 1}, {"txtCookMain(5)", 1},
        {"SSTab1", 1},          {"SSdata(1)", 1},      {"SSdata(0)", 1},
        {"txtMake", 1},         {"txtMemo", 2},        {"cboSearchResalt", 2},
        {"txtZaikey(6)", 3},    {"txtZaikey(5)", 3},   {"txtZaikey(4)", 3},
        {"txtZaikey(3)", 3},    {"txtZaikey(2)", 3},   {"txtZaikey(1)", 3},
        {"txtZaikey(0)", 3},    {"cboNameSearch", 3},  {"txtZairyou", 0},
        {"txtCookMain(4)", 0},  {"txtCookMain(3)", 0}, {"txtCookMain(2)", 0},
        {"txtCookMain(1)", 0},  {"txtCookMain(0)", 0},
    };
    window->activateWindow();
    // Without an active window QApplication::focusWidget returns null, and the walk would have
    // nothing to send its keys to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tabs = find<QTabWidget>("SSTab1");
    // The tab container holds the focus through its bar.
    const auto holder = [tabs] {
        QWidget* focused = QApplication::focusWidget();
        if (focused == tabs->tabBar()) focused = tabs;
        // With no focus at all the answer is an empty name, which matches no step.
        return focused ? focused->objectName() : QString();
    };
    ASSERT_EQ(holder(), u"txtCookMain(0)"_qs);
    // The key goes to whatever holds the focus at that moment, so the steps build on one another
    // and one wrong step throws off those after it.
    const auto walk = [&](const std::vector<Step>& steps, Qt::KeyboardModifiers modifiers) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.control);
            // Qt takes Tab with Shift held as a move to the previous control, so one key serves
            // both directions.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            EXPECT_EQ(holder(), QString::fromLatin1(step.control));
            EXPECT_EQ(tabs->currentIndex(), step.page) << "at " << step.control;
            EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << step.control;
        }
    };
    walk(forward, Qt::NoModifier);
    // This has to follow the forward walk, which leaves the focus on the name box with page 1
    // showing; the first backward steps expect that page.
    walk(backward, Qt::ShiftModifier);
}

TEST_F(LayoutTest, JapaneseFontsServeTheDesignFonts) {
    const QFont windowFont = window->centralWidget()->font();
    EXPECT_EQ(windowFont.family(), InstalledFamily(QStringLiteral("ＭＳ 明朝")));
    EXPECT_DOUBLE_EQ(windowFont.pointSizeF(), 9.0);
    // QFont holds only the family asked for, while QFontInfo reports the one actually matched, so
    // this shows that a Japanese font is really in use.
    EXPECT_TRUE(QFontInfo(windowFont).family().startsWith(u"IPA"));
    const QFont nameFont = find<QWidget>("txtCookMain(0)")->font();
    EXPECT_EQ(nameFont.family(), InstalledFamily(QStringLiteral("ＭＳ Ｐ明朝")));
    // The size has a fraction, which pointSize would drop.
    EXPECT_DOUBLE_EQ(nameFont.pointSizeF(), 13.8);
    EXPECT_TRUE(QFontInfo(nameFont).family().startsWith(u"IPA"));
    EXPECT_TRUE(QFontInfo(find<QWidget>("Label27")->font()).family().startsWith(u"IPA"));
    // The menus in the Japanese interface font, as on the desktop the program comes from.
    const QFont menuFont = window->menuBar()->font();
    EXPECT_EQ(menuFont.family(), InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_DOUBLE_EQ(menuFont.pointSizeF(), 9.0);
}

// The rectangle a control takes in its container, for controls that are shown.
std::vector<QWidget*> ShownChildren(QWidget& container) {
    std::vector<QWidget*> children;
    // Direct children share their container's coordinates, so their rectangles can be compared as
    // they are, and a container is never set against its own contents.
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden rather than isVisible, because controls on a page that is not in front are
        // invisible without being hidden themselves and must still be compared. Unnamed children
        // are helper widgets and not controls of the design.
        if (!child->isHidden() && !child->objectName().isEmpty()) children.push_back(child);
    }
    return children;
}

TEST_F(LayoutTest, NoControlOverlapsAnother) {
    auto* tabs = find<QTabWidget>("SSTab1");
    // The frame and the pages are listed as containers of their own, since the search does not go
    // below direct children.
    std::vector<QWidget*> containers = {window->centralWidget(), find<QWidget>("SSFrame2")};
    for (int i = 0; i < tabs->count(); ++i) containers.push_back(tabs->widget(i));
    for (QWidget* container : containers) {
        const std::vector<QWidget*> children = ShownChildren(*container);
        for (std::size_t a = 0; a < children.size(); ++a) {
            // The lines and the toolbar may reach past the container's edge, but they still take
            // part in the overlap check below.
            EXPECT_TRUE(container->rect().contains(children[a]->geometry()) ||
                        children[a]->objectName().startsWith(u"Line") ||
                        children[a]->objectName() == u"Toolbar1")
                << children[a]->objectName().toStdString() << " leaves its container";
            // Starting at a + 1 takes each pair once: three children give 0-1, 0-2 and 1-2.
            for (std::size_t b = a + 1; b < children.size(); ++b) {
                // Rectangles that merely touch do not intersect: one covering x 0 to 9 and another
                // starting at 10 pass.
                EXPECT_FALSE(children[a]->geometry().intersects(children[b]->geometry()))
                    << children[a]->objectName().toStdString() << " overlaps "
                    << children[b]->objectName().toStdString();
            }
        }
    }
}

TEST_F(LayoutTest, EveryCaptionFitsItsControl) {
    // Four digits go in before anything is measured, so captions that depend on these values are
    // checked with long text and not skipped as empty.
    type(ScreenBox::Calories, QStringLiteral("1000"));
    showHitCount(QStringLiteral("1000"));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // The label's own alignment and wrapping are handed to the measurement, so the lines break
        // where the label breaks them.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The width is the label's real one, but the height is far more than a caption needs, so
        // the result tells how tall the wrapped text wants to be.
        const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                  flags, label->text());
        EXPECT_LE(needed.width(), room.width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), room.height()) << label->objectName().toStdString();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button can hold a text it does not show, as the picture-only ones on the toolbar do,
        // and such a text needs no room.
        if (!ShowsCaption(*button)) continue;
        // Four pixels of the width are kept back from the caption, so a button 60 wide may carry
        // at most 56 of text.
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                  button->width() - 4)
            << button->objectName().toStdString();
    }
    auto* frame = find<QGroupBox>("SSFrame2");
    EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 8);
    // Four digits fit each number box.
    auto* calories = find<QLineEdit>("txtCookMain(2)");
    EXPECT_LE(QFontMetrics(calories->font()).horizontalAdvance(u"1000"_qs),
              calories->contentsRect().width() - 4);
}

}  // namespace
}  // namespace brodelia::test

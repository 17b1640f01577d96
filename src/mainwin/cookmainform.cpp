/*
 * Builds the main window in one pass and leaves its controls in the form's pointers for other code
 * to fill and connect. The builders make controls through small helpers that set object name, font
 * and colours; the twips tables of cookmainlayout use the same names to place them. Qt's parent
 * chain owns the widgets, so the pointers are good only while the window lives. The order of the
 * builders matters: actions come before the toolbar and menus that show them, and placing and tab
 * order come after the controls they refer to.
 */
#include "cookmainform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "commandtable.h"
#include "common/programname.h"
#include "commonui/designfamilies.h"
#include "commonui/designfont.h"
#include "commonui/designpalette.h"
#include "commonui/twipslayout.h"
#include "cookmainlayout.h"
#include "cookmaintexts.h"
#include "numberbox.h"
#include "picture.h"
#include "store/fieldcaptions.h"
#include "tabcontainer.h"

namespace brodelia {

namespace texts = cookmaintexts;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kDarkRed(128, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kLightYellow(255, 255, 192);
const QColor kPaleYellow(255, 255, 128);
const QColor kRuleGrey(128, 128, 128);
const QColor kRuleSilver(192, 192, 192);

constexpr int kClockIntervalMs = 60;
constexpr QSize kToolbarIconSize(20, 20);
constexpr QSize kImage1Size(25, 25);
constexpr int kTabHeight = 18;
constexpr double kTabCaptionPoints = 9;

// Widgets read their text colour from different palette roles: labels from WindowText, edit boxes
// from Text, buttons and lists from ButtonText. Setting the three together lets one helper serve
// them all. It starts from a copy of the widget's present palette, so the other roles keep their
// colours.
void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget.setPalette(palette);
    // Labels and plain frames do not paint a background of their own; without this the colour set
    // above would not show on them.
    widget.setAutoFillBackground(true);
}

// Returns the pointer with its own type, so a control can be made, named and stored in one
// expression. The name must match the control's entry in the layout tables letter for letter,
// brackets included, as in "txtCookMain(0)".
template <typename Widget>
Widget* Named(Widget* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// A 3-D caption panel: raised bevel, centred text.
QLabel* Panel(QWidget& parent, const char* name, const QString& text, const QColor& colour) {
    auto* panel = Named(new QLabel(text, &parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    SetTextColour(*panel, colour);
    return panel;
}

// A label with a single-line border.
QLabel* BorderedLabel(QWidget& parent, const char* name, const QColor& text, const QColor& back,
                      const QFont& font) {
    auto* label = Named(new QLabel(&parent), name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFont(font);
    SetTextColour(*label, text);
    SetBackground(*label, back);
    return label;
}

// A note on a tab page: yellow on purple, bordered, wrapped.
QLabel* Note(QWidget& parent, const char* name, const QString& text, const QFont& font) {
    auto* note = BorderedLabel(parent, name, kYellow, kPurple, font);
    note->setText(text);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return note;
}

// Takes a box that is already made, so that plain line edits and NumberBox get the same name, font
// and colour steps.
QLineEdit* DesignLineBox(QLineEdit* box, const char* name, const QString& accessibleName,
                         const QFont& font, const QColor& colour) {
    Named(box, name);
    box->setAccessibleName(accessibleName);
    box->setFont(font);
    SetTextColour(*box, colour);
    return box;
}

QLineEdit* LineBox(QWidget& parent, const char* name, const QString& accessibleName,
                   const QFont& font, const QColor& colour) {
    return DesignLineBox(new QLineEdit(&parent), name, accessibleName, font, colour);
}

// The right-aligned number boxes of calories, salt, units and their ranges.
QLineEdit* RightAlignedNumberBox(QWidget& parent, const char* name, const QString& accessibleName,
                                 const QColor& colour) {
    QLineEdit* box = DesignLineBox(new NumberBox(&parent), name, accessibleName,
                                   DesignFont(kTimesNewRoman, 7.8, QFont::Bold), colour);
    box->setAccessibleDescription(texts::kNumberBoxDescription);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // These boxes are narrow, 420 twips or 28 pixels at 96 dpi, so the margins are given up to
    // leave the digits more room.
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QPlainTextEdit* LongBox(QWidget& parent, const char* name, const QString& accessibleName) {
    auto* box = Named(new QPlainTextEdit(&parent), name);
    box->setAccessibleName(accessibleName);
    box->setFont(DesignFont(kMincho, 10.2));
    // A scroll bar that is always there keeps the wrapping width the same, whether the text is
    // short or long.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the box's width; the spaces that pad a stored field never
    // make it scroll sideways.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this, Tab would put a tab character into the text and the keyboard could not move on
    // along the tab order.
    box->setTabChangesFocus(true);
    return box;
}

QComboBox* PickList(QWidget& parent, const char* name, const QString& accessibleName,
                    const QColor& back) {
    auto* list = Named(new QComboBox(&parent), name);
    list->setEditable(false);
    list->setAccessibleName(accessibleName);
    SetTextColour(*list, kBlack);
    SetBackground(*list, back);
    // The entries drop down in a window of their own, which takes the desktop's
    // menu colours: they keep the list's black on its colour there too.
    QPalette entries = ProgramPalette();
    // Starting from the program's palette keeps its other roles, such as the highlight, and
    // replaces just the text and background roles that SetTextColour and SetBackground set on the
    // closed list.
    for (const QPalette::ColorRole text :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        entries.setColor(text, kBlack);
    }
    for (const QPalette::ColorRole room : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        entries.setColor(room, back);
    }
    list->view()->setPalette(entries);
    return list;
}

// A rule is an empty frame filled with its colour. Its thickness comes from the layout table: 15
// twips, one pixel at 96 dpi.
QFrame* Rule(QWidget& parent, const char* name, const QColor& colour) {
    auto* rule = Named(new QFrame(&parent), name);
    rule->setFrameStyle(QFrame::NoFrame);
    SetBackground(*rule, colour);
    return rule;
}

}  // namespace

CookMainForm::CookMainForm(QMainWindow& window) {
    window.setObjectName(QStringLiteral("frmCookMain"));
    window.setWindowTitle(kProgramName);
    window.setWindowIcon(Picture(QStringLiteral("app")));
    // The palette is set before any control is made, because the colour helpers start from the
    // palette a control has at that moment, which it takes from its parents.
    UseDesignPalette(window);

    auto* client = new QWidget(&window);
    client->setFont(DesignFont(kMincho, 9));
    window.setCentralWidget(client);

    buildHeader(*client);
    buildRangeFrame(*client);
    buildTabs(*client);
    buildLists(*client);
    // The toolbar and the menus both take their entries from menuItems, so the actions must exist
    // before either is built.
    buildActions(window);
    buildToolbar(*client);
    buildMenus(window);
    // Places the client area's direct children, among them the range frame, the tabs and the
    // toolbar as whole blocks. It runs after the builders so that each name in the table has its
    // control. What stands inside the frame and on the pages is placed by their own builders, from
    // their own tables.
    ApplyTwipsLayout(*client, ClientAreaPlaces());
    setTabOrder();

    // The timer gets its interval here but is not started, so the clock stands still until other
    // code calls start() on it.
    clockTimer = Named(new QTimer(&window), "Timer1");
    clockTimer->setInterval(kClockIntervalMs);

    // The size of a main window includes its menu bar, so the bar's height is added to the client
    // height. The window is not laid out yet, so the size hint is asked for; it is right only once
    // buildMenus has set the bar's font and entries.
    window.resize(TwipsToPixels(kClientWidthTwips),
                  TwipsToPixels(kClientHeightTwips) + window.menuBar()->sizeHint().height());
}

void CookMainForm::buildHeader(QWidget& client) {
    // The two rules overlap: Line2 covers twips 0 to 15 and Line1 starts at 10. A child made later
    // stands in front, so making Line1 second keeps the silver line whole. Swapping the two calls
    // would change the look.
    Rule(client, "Line2", kRuleGrey);
    Rule(client, "Line1", kRuleSilver);

    Panel(client, "SSPanel1", kNameCaption, kBlue);
    // The index in lineBoxes is the number in the object name, here and in the range frame. Keep
    // the two in step, since other code finds a box by its index.
    lineBoxes[0] =
        LineBox(client, "txtCookMain(0)", kNameCaption, DesignFont(kPMincho, 13.8), kBlue);
    Panel(client, "SSPanel2", kGenreCaption, kDarkRed);
    lineBoxes[1] =
        LineBox(client, "txtCookMain(1)", kGenreCaption, DesignFont(kPMincho, 10.2), kPurple);

    Panel(client, "SSPanel6", kCaloriesCaption, kDarkRed);
    lineBoxes[2] =
        RightAlignedNumberBox(client, "txtCookMain(2)", texts::kCaloriesBoxName, kDarkRed);
    Panel(client, "SSPanel17", texts::kCaloriesUnit, kDarkRed)
        ->setFont(DesignFont(kBritannicBold, 9));
    Panel(client, "SSPanel7", kSaltCaption, kBlue);
    lineBoxes[3] = RightAlignedNumberBox(client, "txtCookMain(3)", texts::kSaltBoxName, kBlue);
    Panel(client, "SSPanel18", texts::kSaltUnit, kBlue)->setFont(DesignFont(kCenturyGothic, 9));
    Panel(client, "SSPanel8", kUnitsCaption, kBlack);
    lineBoxes[4] = RightAlignedNumberBox(client, "txtCookMain(4)", kUnitsCaption, kBlack);

    auto* image = Named(new QLabel(&client), "Image1");
    image->setPixmap(Picture(QStringLiteral("image1")).pixmap(kImage1Size));
    image->setAlignment(Qt::AlignCenter);

    counterPanel = BorderedLabel(client, "pnlCount", kBlue, kLightYellow,
                                 DesignFont(kTimesNewRoman, 10.2, QFont::Bold));
    counterPanel->setAlignment(Qt::AlignCenter);
    counterPanel->setMargin(1);
    counterPanel->setAccessibleName(texts::kCounterName);
    counterPanel->setAccessibleDescription(texts::kCounterDescription);
    // The clock starts without text. Panel sets no background, so the light yellow it shares with
    // the counter is added separately.
    clockPanel = Panel(client, "pnlTime", QString(), kBlue);
    clockPanel->setFont(DesignFont(kTimesNewRoman, 10.2, QFont::Bold));
    SetBackground(*clockPanel, kLightYellow);
    clockPanel->setAccessibleName(texts::kClockName);

    pageButtons[0] = Named(new QPushButton(texts::kPreviousButton, &client), "SSdata(0)");
    pageButtons[1] = Named(new QPushButton(texts::kNextButton, &client), "SSdata(1)");
    // Screen readers say what the buttons do, not the triangles they show.
    pageButtons[0]->setAccessibleName(texts::kPreviousName);
    pageButtons[0]->setAccessibleDescription(texts::kPreviousDescription);
    pageButtons[1]->setAccessibleName(texts::kNextName);
    pageButtons[1]->setAccessibleDescription(texts::kNextDescription);

    // The position control is never shown: the user never operates it.
    positionBar = Named(new QScrollBar(Qt::Vertical, &client), "vsbCookMain");
    // Hidden explicitly, because a child widget would otherwise appear together with its window.
    positionBar->setVisible(false);
}

void CookMainForm::buildRangeFrame(QWidget& client) {
    auto* frame = Named(new QGroupBox(texts::kRangeFrameCaption, &client), "SSFrame2");

    // One row of the frame: caption, lower bound, dash, upper bound. lowestBox is the lower
    // bound's index in lineBoxes, and the upper bound takes the next one. The salt row has 7, so
    // its boxes are lineBoxes[7] and lineBoxes[8], the same numbers as in their object names.
    struct Row {
        const char* caption;
        const char* lowest;
        const char* dash;
        const char* highest;
        int lowestBox;
        QString captionText;
        QString lowestName;
        QString highestName;
        QColor colour;
    };
    const Row rows[] = {
        {"SSPanel9", "txtCookMain(5)", "SSPanel14", "txtCookMain(6)", 5, kCaloriesCaption,
         texts::kCaloriesLowest, texts::kCaloriesHighest, kDarkRed},
        {"SSPanel10", "txtCookMain(7)", "SSPanel15", "txtCookMain(8)", 7, kSaltCaption,
         texts::kSaltLowest, texts::kSaltHighest, kBlue},
        {"SSPanel11", "txtCookMain(9)", "SSPanel16", "txtCookMain(10)", 9,
         texts::kRangeUnitsCaption, texts::kUnitsLowest, texts::kUnitsHighest, kBlack},
    };
    for (const Row& row : rows) {
        Panel(*frame, row.caption, row.captionText, row.colour);
        lineBoxes[row.lowestBox] =
            RightAlignedNumberBox(*frame, row.lowest, row.lowestName, row.colour);
        Panel(*frame, row.dash, texts::kRangeDash, row.colour)->setFont(DesignFont(kPGothic, 9));
        lineBoxes[row.lowestBox + 1] =
            RightAlignedNumberBox(*frame, row.highest, row.highestName, row.colour);
    }
    // These places count from the frame's own corner, not the client area's, which is why the
    // frame has its own table and its controls are made as its children.
    ApplyTwipsLayout(*frame, RangeFramePlaces());
}

void CookMainForm::buildTabs(QWidget& client) {
    // The tabs are as high as the strip the pages leave free below their controls.
    pages = Named(new TabContainer(kTabHeight, &client), "SSTab1");
    // The pages' controls stand from the container's top: the tabs run along its foot.
    pages->setTabPosition(QTabWidget::South);

    // The four pages are made without a parent and belong to nobody until addTab hands them to the
    // tab container below. An early return between here and there would leak them.
    auto* ingredients = new QWidget;
    ingredientsBox = LongBox(*ingredients, "txtZairyou", kIngredientsCaption);
    Note(*ingredients, "Label27", texts::kIngredientsNote, DesignFont(kGothic, 7.8));
    ApplyTwipsLayout(*ingredients, IngredientsPagePlaces());

    auto* method = new QWidget;
    methodBox = LongBox(*method, "txtMake", kMethodCaption);
    ApplyTwipsLayout(*method, MethodPagePlaces());

    auto* memo = new QWidget;
    memoBox = LongBox(*memo, "txtMemo", kMemoCaption);
    ApplyTwipsLayout(*memo, MemoPagePlaces());

    auto* keywords = new QWidget;
    const char* boxNames[] = {"txtZaikey(0)", "txtZaikey(1)", "txtZaikey(2)", "txtZaikey(3)",
                              "txtZaikey(4)", "txtZaikey(5)", "txtZaikey(6)"};
    const char* numberNames[] = {"Label20", "Label21", "Label22", "Label23",
                                 "Label24", "Label25", "Label26"};
    // Object names count from 0 and what the user sees or hears counts from 1: at i = 0 the box is
    // txtZaikey(0), its accessible name ends in 1 and Label20 shows 1. The loop's 7 must agree
    // with both name arrays and with keywordBoxes.
    for (int i = 0; i < 7; ++i) {
        keywordBoxes[i] =
            LineBox(*keywords, boxNames[i], texts::kKeywordsTab + QString::number(i + 1),
                    DesignFont(kMincho, 10.2), kBlack);
        auto* number = Named(new QLabel(QString::number(i + 1), keywords), numberNames[i]);
        number->setFont(DesignFont(kBraggadocio, 10.2));
        SetTextColour(*number, kPurple);
    }
    Note(*keywords, "Label1", texts::kKeywordsNote, DesignFont(kMincho, 10.2));
    ApplyTwipsLayout(*keywords, KeywordsPagePlaces());

    // The order of these calls is the order of the tabs. The colours are set afterwards, because a
    // tab's text colour can be set only once the tab exists.
    pages->addTab(ingredients, kIngredientsCaption);
    pages->addTab(method, kMethodCaption);
    pages->addTab(memo, kMemoCaption);
    pages->addTab(keywords, texts::kKeywordsTab);
    for (int i = 0; i < pages->count(); ++i) pages->tabBar()->setTabTextColor(i, kPurple);
    // The window's font, set on the bar itself: a desktop's own tab font would
    // otherwise take its place.
    pages->tabBar()->setFont(DesignFont(kMincho, kTabCaptionPoints));
    // The first page added would otherwise be the current one; the window opens on the memo
    // instead.
    pages->setCurrentWidget(memo);
}

void CookMainForm::buildLists(QWidget& client) {
    Panel(client, "SSPanel3", texts::kNameListCaption, kBlue);
    // Both lists start empty; their entries are not filled in here.
    nameList = PickList(client, "cboNameSearch", texts::kNameListCaption, kGreen);
    Panel(client, "SSPanel4", texts::kResultListCaption, kBlue);
    resultList = PickList(client, "cboSearchResalt", texts::kResultListCaption, kYellow);
    Panel(client, "SSPanel5", texts::kHitCountCaption, kBlue);
    hitCountPanel = BorderedLabel(client, "pnlGaitou", kBlue, kPaleYellow,
                                  DesignFont(kTimesNewRoman, 9, QFont::Bold));
    hitCountPanel->setAlignment(Qt::AlignCenter);
    hitCountPanel->setAccessibleName(texts::kHitCountCaption);
    hitCountPanel->setAccessibleDescription(texts::kHitCountDescription);
}

// The toolbar is a plain child of the client area and not added to the window with addToolBar, so
// the layout table decides its place and size instead of the window's docking areas.
void CookMainForm::buildToolbar(QWidget& client) {
    toolbar = Named(new QToolBar(&client), "Toolbar1");
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(kToolbarIconSize);
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarEntry& entry : kToolbarButtons) {
        // Takes the first menu item with the button's command. ClearScreen stands at 0 (mnuRC) and
        // at 12 (mnuKC), so the clear button is the action at 0. A new button needs a menu item
        // with the same command, since the result is used as an index without a test for end().
        const auto item =
            std::find_if(kMenuItems.begin(), kMenuItems.end(),
                         [&](const MenuItemEntry& i) { return i.command == entry.command; });
        QAction* button = menuItems[std::size_t(item - kMenuItems.begin())];
        button->setIcon(Picture(entry.image));
        // The picture is the button's alone: the menu item shows its caption only.
        button->setIconVisibleInMenu(false);
        // The key travels with the action; ToolbarCommand turns such a key back into its command.
        button->setData(entry.key);
        button->setToolTip(entry.tooltip);
        // Menu and toolbar share one action object, so disabling it greys both. The second clear
        // item, mnuKC, is an action of its own and has to be switched separately.
        toolbar->addAction(button);
    }
}

void CookMainForm::buildActions(QMainWindow& window) {
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        // The window is the actions' parent and owns them. Index i is the same in menuItems and
        // kMenuItems, which the toolbar and the menus rely on.
        menuItems[i] = Named(new QAction(kMenuItems[i].caption, &window), kMenuItems[i].objectName);
    }
}

void CookMainForm::buildMenus(QMainWindow& window) {
    window.menuBar()->setFont(DesignFont(kPGothic, 9));
    for (const MenuEntry& entry : kMenus) {
        QMenu* menu = Named(window.menuBar()->addMenu(entry.caption), entry.objectName);
        // A menu is a window of its own: it takes the window's palette only so.
        menu->setAttribute(Qt::WA_WindowPropagation);
        // Each menu takes a run of kMenuItems. The file menu has firstItem 6 and itemCount 6, so
        // it shows items 6 to 11, with a line before 9, the import. The default separatorBefore of
        // -1 never equals an index, so such a menu gets no line.
        for (int i = entry.firstItem; i < entry.firstItem + entry.itemCount; ++i) {
            if (i == entry.separatorBefore) menu->addSeparator();
            menu->addAction(menuItems[std::size_t(i)]);
        }
    }
}

void CookMainForm::setTabOrder() {
    // The order is set by hand, since by default Tab follows the order in which the controls were
    // made. Boxes on a page that is not showing keep their place here, but Tab passes over them.
    tabOrder = {
        lineBoxes[0],    lineBoxes[1],    lineBoxes[2],    lineBoxes[3],    lineBoxes[4],
        ingredientsBox,  nameList,        keywordBoxes[0], keywordBoxes[1], keywordBoxes[2],
        keywordBoxes[3], keywordBoxes[4], keywordBoxes[5], keywordBoxes[6], resultList,
        memoBox,         methodBox,       pageButtons[0],  pageButtons[1],  pages,
        lineBoxes[5],    lineBoxes[6],    lineBoxes[7],    lineBoxes[8],    lineBoxes[9],
        lineBoxes[10],
    };
    // The pairs must run from front to back, as each call puts the second widget right after the
    // first. The widgets must also be in the same window already, so this comes after addTab has
    // given the pages their parent.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // Set before the window is shown, this makes the name box the one that has the cursor when it
    // opens.
    lineBoxes[0]->setFocus();
}

}  // namespace brodelia

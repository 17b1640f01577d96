#pragma once

#include <array>
#include <tuple>

#include "commandtable.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QWidget;

namespace brodelia {

class TabContainer;

// The controls of the main window, made with their design names, texts,
// colours and fonts, and placed by the twips tables of cookmainlayout. The
// form holds no behaviour; the window connects the controls to its commands.
struct CookMainForm {
    // Makes every control under `window` (its central widget, menu bar and the
    // clock timer) and sizes the window to its client area below the menu bar.
    explicit CookMainForm(QMainWindow& window);

    // The controls, named for what they are; each has its design name as its
    // object name, given where it is made. ScreenWidgets maps the boxes among
    // them to the screen value's boxes.
    // The one-line boxes: name, genre, calories, salt and units, then the six
    // range bounds (txtCookMain(0) to txtCookMain(10)).
    std::array<QLineEdit*, 11> lineBoxes{};
    QPlainTextEdit* ingredientsBox = nullptr;   // txtZairyou: the ingredients for four
    QPlainTextEdit* methodBox = nullptr;        // txtMake
    QPlainTextEdit* memoBox = nullptr;          // txtMemo
    std::array<QLineEdit*, 7> keywordBoxes{};   // txtZaikey(0) to (6): the ingredient keywords
    QComboBox* nameList = nullptr;              // cboNameSearch: every recipe's name
    QComboBox* resultList = nullptr;            // cboSearchResalt: the names the searches found
    QLabel* counterPanel = nullptr;             // pnlCount: the position counter [0007/0125]
    QLabel* clockPanel = nullptr;               // pnlTime: the clock
    QLabel* hitCountPanel = nullptr;            // pnlGaitou: the hit count
    std::array<QPushButton*, 2> pageButtons{};  // SSdata(0) ▲ previous, SSdata(1) ▼ next
    QScrollBar* positionBar = nullptr;          // vsbCookMain, hidden: the position control
    // One action per menu item, in the order of kMenuItems; a toolbar button
    // is the action of the first menu item with its command.
    std::array<QAction*, std::tuple_size_v<decltype(kMenuItems)>> menuItems{};
    QToolBar* toolbar = nullptr;    // Toolbar1: the command buttons on the right
    TabContainer* pages = nullptr;  // SSTab1: ingredients, method, memo, keywords
    QTimer* clockTimer = nullptr;   // Timer1: the clock's tick
    // The boxes, lists and buttons in the order Tab moves through them.
    std::array<QWidget*, 26> tabOrder{};

private:
    void buildHeader(QWidget& client);
    void buildRangeFrame(QWidget& client);
    void buildTabs(QWidget& client);
    void buildLists(QWidget& client);
    void buildActions(QMainWindow& window);
    void buildToolbar(QWidget& client);
    void buildMenus(QMainWindow& window);
    void setTabOrder();
};

}  // namespace brodelia

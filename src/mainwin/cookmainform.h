#pragma once

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QWidget;

namespace brodelia {

// The controls of the main window, made with their design names, texts,
// colours and fonts, and placed by the twips tables of cookmainlayout. The
// form holds no behaviour; the window connects the controls to its commands.
struct CookMainForm {
    // Makes every control under `window` (its central widget, menu bar and the
    // clock timer) and sizes the window to its client area below the menu bar.
    explicit CookMainForm(QMainWindow& window);

    // The controls by their design names (also their object names); ScreenWidgets
    // maps the boxes among them to the screen value's boxes.
    // Name, genre, calories, salt and units, then the six range bounds.
    std::array<QLineEdit*, 11> txtCookMain{};
    QPlainTextEdit* txtZairyou = nullptr;   // ingredients for four
    QPlainTextEdit* txtMake = nullptr;      // method
    QPlainTextEdit* txtMemo = nullptr;      // memo
    std::array<QLineEdit*, 7> txtZaikey{};  // the ingredient keywords
    QComboBox* cboNameSearch = nullptr;     // every recipe's name
    QComboBox* cboSearchResalt = nullptr;   // the names the searches found
    QLabel* pnlCount = nullptr;             // the position counter [0007/0125]
    QLabel* pnlTime = nullptr;              // the clock
    QLabel* pnlGaitou = nullptr;            // the hit count
    std::array<QPushButton*, 2> SSdata{};   // ▲ (previous recipe) and ▼ (next)
    QScrollBar* vsbCookMain = nullptr;      // hidden; mirrors the position control
    // One action per menu item, in the order of kMenuItems; a toolbar button
    // is the action of the first menu item with its command.
    std::array<QAction*, 15> menuItems{};
    QToolBar* Toolbar1 = nullptr;  // the command buttons on the right
    QTabWidget* SSTab1 = nullptr;  // the pages of ingredients, method, memo and keywords
    QTimer* Timer1 = nullptr;      // the clock's tick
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

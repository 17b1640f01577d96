#pragma once

#include <array>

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

    std::array<QLineEdit*, 11> txtCookMain{};
    QPlainTextEdit* txtZairyou = nullptr;
    QPlainTextEdit* txtMake = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    std::array<QLineEdit*, 7> txtZaikey{};
    QComboBox* cboNameSearch = nullptr;
    QComboBox* cboSearchResalt = nullptr;
    QLabel* pnlCount = nullptr;
    QLabel* pnlTime = nullptr;
    QLabel* pnlGaitou = nullptr;
    std::array<QPushButton*, 2> SSdata{};
    QScrollBar* vsbCookMain = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The boxes, lists and buttons in the order Tab moves through them.
    std::array<QWidget*, 26> tabOrder{};

private:
    void buildHeader(QWidget& client);
    void buildRangeFrame(QWidget& client);
    void buildTabs(QWidget& client);
    void buildLists(QWidget& client);
    void buildToolbar(QWidget& client);
    void buildMenus(QMainWindow& window);
    void setTabOrder();
};

}  // namespace brodelia

#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace brodelia {

class CalcEngine;
struct CalcKey;
class MessageBox;
class ScreenText;

// The calculator window frmCalc: a modal dialog over the engine the main window
// owns, so the operands outlive the window. Every opening starts from the zero
// text, centred on the screen. Keys act only through the calculator's key
// mapping, exactly as a click on the matching button, whichever control has the
// focus; no key reaches a button or the dialog's own handling (Enter does not
// press a default button, Esc does not close, Space does not click). Tab still
// moves the focus, and Alt+N, Alt+E, Alt+T and Alt+O press the transfer buttons
// and OK. The three transfer buttons copy the display into the calories, salt
// and units boxes of the main window and leave the window open.
class CalcWindow : public QDialog {
    Q_OBJECT

public:
    CalcWindow(CalcEngine& engine, ScreenText& target, MessageBox& box, QWidget* parent = nullptr);
    ~CalcWindow() override;

    // cmdCalc(0) to (2): the display text, exactly as shown, into txtCookMain(2),
    // (3) or (4); cmdCalc(3): closes the window.
    void transferDisplay(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectControls();
    void orderTabs();

    void initialiseCalculator();
    void clearAll();
    void showDecimalSeparator();
    void showDisplay();

    bool isOwnKeyEvent(QObject* watched, QEvent* event) const;
    void pressKey(const CalcKey& key);

    CalcEngine& m_engine;
    ScreenText& m_target;
    MessageBox& m_box;

    QLabel* m_readout = nullptr;
    std::array<QPushButton*, 10> m_number{};
    std::array<QPushButton*, 5> m_operator{};
    QPushButton* m_decimal = nullptr;
    QPushButton* m_percent = nullptr;
    QPushButton* m_cancelEntry = nullptr;
    QPushButton* m_cancel = nullptr;
    std::array<QPushButton*, 4> m_cmdCalc{};
};

}  // namespace brodelia

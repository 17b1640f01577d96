#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "calc/calcengine.h"
#include "commandtable.h"
#include "helpwindow.h"
#include "recipescreen.h"
#include "search/recipesearch.h"
#include "store/databasetarget.h"
#include "store/recipetable.h"
#include "textfile/recipetextfile.h"

class QCloseEvent;
class QLineEdit;
class QShowEvent;

namespace brodelia {

class MessageBox;
class LongBoxText;
class ModalRunner;
class PositionControl;
class RecipeEditor;
class RecordDisplay;
class RecordNavigator;
class TabChain;
class WindowSearchScreen;
struct CookMainForm;

// The services the main window works through, so a test can put in its own:
// the message box, the runner of modal dialogs, the starter of the program
// that shows the recipe text file, the function that ends the process at
// once, and the folder the help file is looked for in.
struct CookMainServices {
    MessageBox& messageBox;
    ModalRunner& modalRunner;
    Launcher& launcher;
    std::function<void()> endProcess;
    QString programFolder = QCoreApplication::applicationDirPath();
};

// frmCookMain, the program's one main window. It owns the recipe store and the
// controls, whose boxes are at once the display of the current recipe, its edit
// buffer and the search form. Constructing it runs the start-up: the table is
// made, the window centred, "brodelia.dat" loaded (a read error is reported
// before the window is shown), the name list filled and the counter set.
// It also holds what outlives a single command: the search's captured
// criteria, the recipe text file's commands and the calculator's engine.
class CookMainWindow : public QMainWindow, public RecipeScreen {
public:
    explicit CookMainWindow(CookMainServices services, QWidget* parent = nullptr);
    ~CookMainWindow() override;

    // Runs one command of the command table.
    void runCommand(Command command);
    // A toolbar button's key: the first button with exactly that key runs its
    // command; any other key does nothing.
    void dispatchToolbarKey(const QString& key);

    void OpenHelp();
    void QuitHelp();
    void RequestExit();
    const QString& HelpFilePath() const { return m_helpFilePath; }
    HelpWindow* helpWindow() const { return m_help; }

    RecipeStore& store() { return m_store; }

    // ScreenText: every text set into a box comes back from it as set; the
    // multi-line boxes give line breaks typed into them as CR LF.
    QString boxText(ScreenBox box) const override;
    void setBoxText(ScreenBox box, const QString& text) override;

    // RecipeScreen.
    void setCounterText(const QString& caption) override;
    void setHitCountText(const QString& caption) override;
    void setNameList(const QStringList& names) override;
    void clearResultList() override;
    void addToResultList(const QString& name) override;
    int resultListCount() const override;
    void setPositionMaximum(int maximum) override;
    void setPositionMinimum(int minimum) override;
    void setPositionValue(int value) override;

protected:
    void showEvent(QShowEvent* event) override;
    // The closing step: the whole table goes to the exit copy "brodback.dat";
    // an aborted write keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab follow the design's order, showing the page of a box
    // that stands on another page of SSTab1.
    bool focusNextPrevChild(bool next) override;

private:
    QLineEdit* lineBox(ScreenBox box) const;
    LongBoxText& longBox(ScreenBox box) const;
    void loadWindow();
    void connectControls();
    void ClockTick();
    void showAbout();
    void showCalculator();

    CookMainServices m_services;
    RecipeStore m_store;
    // "brodelia.dat", rewritten by every change, and the exit copy "brodback.dat".
    DatabaseTarget m_database;
    DatabaseTarget m_exitCopy;
    // The held criteria and their marker, which ClearScreen resets.
    RecipeSearch m_search;
    RecipeTextFile m_textFile;
    // The calculator's operands outlive its window, from one opening to the next.
    CalcEngine m_engine;
    QString m_helpFilePath;
    bool m_opened = false;

    std::unique_ptr<CookMainForm> m_form;
    // txtZairyou, txtMake and txtMemo, in the order of ScreenBox.
    std::array<std::unique_ptr<LongBoxText>, 3> m_longBoxes;
    std::unique_ptr<PositionControl> m_position;
    std::unique_ptr<RecordDisplay> m_display;
    std::unique_ptr<RecordNavigator> m_navigator;
    std::unique_ptr<RecipeEditor> m_editor;
    std::unique_ptr<WindowSearchScreen> m_searchScreen;
    std::unique_ptr<TabChain> m_tabChain;
    QPointer<HelpWindow> m_help;
};

}  // namespace brodelia

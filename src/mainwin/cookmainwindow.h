#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "calc/calcengine.h"
#include "commandtable.h"
#include "common/screentext.h"
#include "helpwindow.h"
#include "recipebook/recipebook.h"
#include "recipetextwindow.h"
#include "screenshowingbox.h"
#include "screenwidgets.h"
#include "textfile/recipetextviewer.h"

class QCloseEvent;
class QLineEdit;
class QShowEvent;

namespace brodelia {

class DatabasePreload;
class MessageBox;
class ModalRunner;
class LateCommitFilter;
class TabChain;
struct CookMainForm;

// The services the main window works through, so a test can put in its own:
// the message box, the runner of modal dialogs, the function that ends the
// process at once, and the folder the help file is looked for in; and, when the program
// started reading "brodelia.dat" ahead of the window, that read.
struct CookMainServices {
    MessageBox& messageBox;
    ModalRunner& modalRunner;
    std::function<void()> endProcess;
    QString programFolder = QCoreApplication::applicationDirPath();
    DatabasePreload* preload = nullptr;
};

// frmCookMain, the program's one main window. It owns the controls, whose boxes
// are at once the display of the current recipe, its edit buffer and the search
// form, and the RecipeBook that does the work: each command runs on the book's
// screen value, copied in from the widgets first and shown on them afterwards.
// Constructing it runs the start-up: the window centred, "brodelia.dat" loaded
// (a read error is reported before the window is shown), the name list filled
// and the counter set. It also holds the calculator's engine, whose operands
// outlive the calculator's window.
class CookMainWindow : public QMainWindow, public ScreenText, private RecipeTextViewer {
public:
    explicit CookMainWindow(CookMainServices services, QWidget* parent = nullptr);
    ~CookMainWindow() override;

    // Runs one command of the command table.
    void runCommand(Command command);
    // A toolbar button's key: the first button with exactly that key runs its
    // command; any other key does nothing.
    void dispatchToolbarKey(const QString& key);

    // レシピの取り込み, from `source` where a drop named it, else from where
    // the user says.
    void importCollection(const QString& source = QString());
    void openHelp();
    void quitHelp();
    void requestExit();
    const QString& helpFilePath() const { return m_helpFilePath; }
    HelpWindow* helpWindow() const { return m_help; }
    RecipeTextWindow* recipeTextWindow() const { return m_recipeText; }

    RecipeBook& book() { return m_book; }
    RecipeStore& store() { return m_book.store(); }

    // ScreenText, straight on the widgets, for the calculator's transfers:
    // every text set into a box comes back from it as set; the multi-line boxes
    // give line breaks typed into them as CR LF.
    QString boxText(ScreenBox box) const override;
    void setBoxText(ScreenBox box, const QString& text) override;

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
    // Runs a command of the book on the screen as the user left it, then shows
    // what the command changed.
    void onScreen(const std::function<void()>& command);
    void showCurrentName();
    void loadWindow();
    // クリア and まずクリア: the screen emptied, the cursor in the name box.
    void clearScreen();
    void connectControls();
    void clockTick();
    void showAbout();
    void showCalculator();
    // A file or a web address dropped anywhere on the window is imported.
    void acceptImportDrops();
    // The recipe text file's command shows the file in the program's own viewer.
    void showRecipeText(const QString& text) override;

    CookMainServices m_services;
    std::unique_ptr<CookMainForm> m_form;
    ScreenWidgets m_widgets;
    ScreenShowingBox m_box;
    RecipeBook m_book;
    // The calculator's operands outlive its window, from one opening to the next.
    CalcEngine m_engine;
    QString m_helpFilePath;
    bool m_opened = false;

    std::unique_ptr<TabChain> m_tabChain;
    QPointer<HelpWindow> m_help;
    LateCommitFilter* m_lateCommits = nullptr;
    QPointer<RecipeTextWindow> m_recipeText;
};

}  // namespace brodelia

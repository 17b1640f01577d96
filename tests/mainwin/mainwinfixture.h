#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "common/screenbox.h"
#include "commonui/modalrunner.h"
#include "mainwin/cookmainwindow.h"
#include "qstringprinter.h"
#include "scriptedmessagebox.h"
#include "store/recipetable.h"
#include "tempworkdir.h"

class QAbstractButton;
class QAction;

namespace brodelia::test {

// One recipe as the tests write it; the fields a test leaves out are empty.
struct Recipe {
    QString name = {};
    QString genre = {};
    QString calories = {};
    QString salt = {};
    QString units = {};
    QString ingredients = {};
    QString method = {};
    QString memo = {};
};

// Recipes named "Recipe 1" .. "Recipe n", each with fields that tell them apart.
std::vector<Recipe> NumberedRecipes(int count);

// A database file holding the recipes, written by the store's own writer.
void WriteDatabase(const QString& fileName, const std::vector<Recipe>& recipes);

// The records of a database file, read by the store's own reader.
std::unique_ptr<RecipeStore> ReadDatabase(const QString& fileName);

// A field as the table holds it: the text padded with spaces to its width.
QString Padded(const QString& text, RecipeField field);

// Runs modal dialogs without blocking: each dialog gets the next scripted
// action, or is rejected when the script is empty. Records every dialog. The
// progress dialog of long work, which comes up only when the work takes long
// (a loaded machine, the sanitizers), has a script of its own: without one it
// is waited out as a user waits, neither recorded nor taking another
// dialog's action.
class ScriptedModalRunner : public ModalRunner {
public:
    using Action = std::function<int(QDialog&)>;

    void then(Action action) { m_script.push_back(std::move(action)); }
    void thenProgress(Action action) { m_progressScript.push_back(std::move(action)); }
    int run(QDialog& dialog) override;

    const QStringList& shown() const { return m_shown; }

private:
    std::vector<Action> m_script;
    std::vector<Action> m_progressScript;
    QStringList m_shown;
};

// False for a button that shows no caption: none set, or a toolbar button
// that shows its picture only.
bool ShowsCaption(const QAbstractButton& button);

// Clicks the named button of a dialog, as the user would.
ScriptedModalRunner::Action ClickButton(const char* objectName);

// A real main window in a temporary working directory, with a scripted
// message box, a scripted modal runner and a recorded end of the
// process.
class MainWindowTest : public ::testing::Test {
protected:
    // Builds the window (the start-up runs) and shows it.
    CookMainWindow& open();
    // Builds the window with the help file looked for in `programFolder`.
    CookMainWindow& openWithProgramFolder(const QString& programFolder);

    template <typename T>
    T* find(const char* objectName) const {
        return window->findChild<T*>(QString::fromLatin1(objectName));
    }

    QString box(ScreenBox screenBox) const { return window->boxText(screenBox); }
    void type(ScreenBox screenBox, const QString& text) { window->setBoxText(screenBox, text); }
    QString counter() const;
    QStringList nameList() const;
    QStringList resultList() const;
    QString hitCount() const;
    // The widest captions, put straight onto the counter and hit-count panels.
    void showHitCount(const QString& caption);
    void showCounter(const QString& caption);
    // まずクリア, the name typed, レシピ検索: the result list and the hit count
    // hold what the search found. The notice is forgotten.
    void searchByName(const QString& name);

    // A menu item by its design name, triggered as a pick would.
    void pick(const char* menuItem);
    // A toolbar button by its key, clicked with the mouse.
    void clickToolbar(const QString& key);
    // Picks an entry of cboNameSearch or cboSearchResalt as a user does with
    // the keyboard: the list opened with Alt+Down, the entry reached from the
    // top with the arrow keys and taken with Enter. The entry already shown
    // can be picked again this way.
    void pickEntry(const char* list, int entry);
    // The position of `name` (padded to the field's width) in a list.
    int entryOf(const char* list, const QString& name) const;
    // movePrevious and moveNext through the ▲ and ▼ buttons.
    void clickPrevious();
    void clickNext();

    TempWorkDir dir;
    ScriptedMessageBox messages;
    ScriptedModalRunner dialogs;
    int endProcessCalls = 0;
    std::unique_ptr<CookMainWindow> window;
};

}  // namespace brodelia::test

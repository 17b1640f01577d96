/*
 * Gives the main-window tests their data and their hands: recipes written and read through the
 * real store, a modal runner that replays queued actions, and helpers that work the window's
 * widgets by object name. A test usually writes a database, opens the window, queues the dialog
 * actions and then triggers a menu item, button or list entry. Messages and dialogs are recorded
 * along the way, and the test inspects them afterwards. The window has to be open before a helper
 * looks up a widget, because find() goes through the window pointer.
 */
#include "mainwinfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "recordlayout.h"
#include "store/databasefile.h"

namespace brodelia::test {

// The number goes into each field, so a single field is enough to tell which record is shown.
// Recipe 2 gets calories 160, salt 2.5 and units 2.0; a count of 0 gives an empty vector.
std::vector<Recipe> NumberedRecipes(int count) {
    std::vector<Recipe> recipes;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        recipes.push_back({.name = QStringLiteral("Recipe ") + n,
                           .genre = QStringLiteral("Genre ") + n,
                           .calories = QString::number(i * 80),
                           .salt = n + QStringLiteral(".5"),
                           .units = n + QStringLiteral(".0"),
                           .ingredients = QStringLiteral("Ingredients ") + n,
                           .method = QStringLiteral("Method ") + n,
                           .memo = QStringLiteral("Memo ") + n});
    }
    return recipes;
}

void WriteDatabase(const QString& fileName, const std::vector<Recipe>& recipes) {
    auto store = std::make_unique<RecipeStore>();
    for (const Recipe& recipe : recipes) {
        // Records are numbered from 1. The count is raised before it serves as the position, so
        // after the loop it equals the last position filled.
        const int p = ++store->recipeCount;
        store->table.storeField(p, RecipeField::Name, recipe.name);
        store->table.storeField(p, RecipeField::Genre, recipe.genre);
        store->table.storeField(p, RecipeField::Calories, recipe.calories);
        store->table.storeField(p, RecipeField::Salt, recipe.salt);
        store->table.storeField(p, RecipeField::ExchangeUnits, recipe.units);
        store->table.storeField(p, RecipeField::Ingredients, recipe.ingredients);
        store->table.storeField(p, RecipeField::Method, recipe.method);
        store->table.storeField(p, RecipeField::Memo, recipe.memo);
    }
    ScriptedMessageBox silent;
    // A failed assertion returns from this helper only: the test is marked as failed, but its body
    // runs on after the call.
    ASSERT_EQ(SaveDatabase(*store, fileName, silent), 0);
    ASSERT_TRUE(silent.shown().empty());
}

std::unique_ptr<RecipeStore> ReadDatabase(const QString& fileName) {
    auto store = std::make_unique<RecipeStore>();
    ScriptedMessageBox silent;
    LoadDatabase(*store, fileName, silent);
    // A failed read is noticed by the message it brings up. The expectation does not return, so
    // the caller gets the store in either case.
    EXPECT_TRUE(silent.shown().empty()) << "cannot read " << fileName.toStdString();
    return store;
}

QString Padded(const QString& text, RecipeField field) {
    // The last argument also cuts text that is longer than the field, so the result has exactly
    // the field's size.
    return text.leftJustified(test::FilePlace(field).size, u' ', true);
}

int ScriptedModalRunner::run(QDialog& dialog) {
    if (dialog.objectName() == u"LongWorkProgress") {
        if (m_progressScript.empty()) {
            dialog.show();
            // show() does not block as exec() does, so the wait itself must process events until
            // the dialog hides. The expectation fails after 600000 ms, ten minutes.
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 600000));
            return dialog.result();
        }
        m_shown.append(dialog.objectName());
        Action next = std::move(m_progressScript.front());
        m_progressScript.erase(m_progressScript.begin());
        return next(dialog);
    }
    m_shown.append(dialog.objectName());
    if (m_script.empty()) {
        dialog.reject();
        return dialog.result();
    }
    // The action leaves the queue before it runs. An action that brings up another dialog through
    // this runner then meets the next entry, and may also queue more.
    Action next = std::move(m_script.front());
    m_script.erase(m_script.begin());
    return next(dialog);
}

ScriptedModalRunner::Action ClickButton(const char* objectName) {
    // Only the pointer is captured, so the name must live until the queued action runs, as a
    // string literal does.
    return [objectName](QDialog& dialog) {
        auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(objectName));
        EXPECT_NE(button, nullptr) << objectName;
        if (button) button->click();
        // The result is the one the click's own handlers set. A dialog that the click does not
        // finish gives the result it already had.
        return dialog.result();
    };
}

CookMainWindow& MainWindowTest::open() { return openWithProgramFolder(dir.path()); }

CookMainWindow& MainWindowTest::openWithProgramFolder(const QString& programFolder) {
    // When a test opens a second time, the new window is completely built before the assignment
    // destroys the old one. A test that needs the old one gone first resets the pointer itself.
    window = std::make_unique<CookMainWindow>(CookMainServices{
        .messageBox = messages,
        .modalRunner = dialogs,
        .endProcess = [this] { ++endProcessCalls; },
        .programFolder = programFolder,
    });
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
}

QString MainWindowTest::counter() const { return find<QLabel>("pnlCount")->text(); }

namespace {

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries.append(list.itemText(i));
    return entries;
}

}  // namespace

QStringList MainWindowTest::nameList() const { return Entries(*find<QComboBox>("cboNameSearch")); }

QStringList MainWindowTest::resultList() const {
    return Entries(*find<QComboBox>("cboSearchResalt"));
}

QString MainWindowTest::hitCount() const { return find<QLabel>("pnlGaitou")->text(); }

void MainWindowTest::showHitCount(const QString& caption) {
    find<QLabel>("pnlGaitou")->setText(caption);
}

bool ShowsCaption(const QAbstractButton& button) {
    if (button.text().isEmpty()) return false;
    // Any other kind of button counts as soon as it has a text; only a tool button can have a text
    // and still hide it through its style.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    return !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

void MainWindowTest::searchByName(const QString& name) {
    // The clear comes before the typing, because it would empty the name box again.
    pick("mnuKC");
    type(ScreenBox::Name, name);
    pick("mnuRS");
    messages.clear();
}

// The counter panel takes the width of its caption, as the window sizes it.
void MainWindowTest::showCounter(const QString& caption) {
    auto* panel = find<QLabel>("pnlCount");
    panel->setText(caption);
    panel->adjustSize();
}

void MainWindowTest::pick(const char* menuItem) {
    auto* item = find<QAction>(menuItem);
    ASSERT_NE(item, nullptr) << menuItem;
    item->trigger();
}

void MainWindowTest::clickToolbar(const QString& key) {
    auto* toolbar = find<QToolBar>("Toolbar1");
    // The key is the string in the action's data. The click goes to the widget the toolbar made
    // for the action, so mouse handling is tested too, whereas pick() triggers the action
    // directly.
    for (QAction* button : toolbar->actions()) {
        if (button->data().toString() == key) {
            QTest::mouseClick(toolbar->widgetForAction(button), Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no toolbar button " << key.toStdString();
}

void MainWindowTest::pickEntry(const char* list, int entry) {
    auto* combo = find<QComboBox>(list);
    ASSERT_NE(combo, nullptr) << list;
    // This also stops the -1 that entryOf() gives for a name the list does not hold.
    ASSERT_TRUE(entry >= 0 && entry < combo->count()) << list << " has no entry " << entry;
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* popup = combo->view();
    ASSERT_TRUE(popup->isVisible()) << list << " did not open";
    // Home goes to entry 0 wherever the list stood, so the number of Down presses equals the
    // entry: entry 2 takes two.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int k = 0; k < entry; ++k) QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_FALSE(popup->isVisible()) << list << " stayed open";
}

int MainWindowTest::entryOf(const char* list, const QString& name) const {
    return find<QComboBox>(list)->findText(Padded(name, RecipeField::Name), Qt::MatchExactly);
}

void MainWindowTest::clickPrevious() {
    QTest::mouseClick(find<QPushButton>("SSdata(0)"), Qt::LeftButton);
}

void MainWindowTest::clickNext() {
    QTest::mouseClick(find<QPushButton>("SSdata(1)"), Qt::LeftButton);
}

}  // namespace brodelia::test

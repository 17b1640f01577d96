#include "cookmainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "calc/calcwindow.h"
#include "clocktext.h"
#include "collectionexport.h"
#include "collectionimport.h"
#include "common/messagebox.h"
#include "commonui/centeronscreen.h"
#include "commonui/modalrunner.h"
#include "cookmainform.h"
#include "cookmaintexts.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "helpfilepath.h"
#include "helpwindow.h"
#include "importdrop.h"
#include "latecommitfilter.h"
#include "recipeprinting.h"
#include "recipetextwindow.h"
#include "tabchain.h"
#include "tabcontainer.h"

namespace brodelia {

namespace texts = cookmaintexts;

namespace {

// Focus that comes back from another window, a menu or a popup list is not the
// user moving between the boxes.
bool MovedByUser(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

CookMainWindow::CookMainWindow(CookMainServices services, QWidget* parent)
    : QMainWindow(parent),
      m_services(std::move(services)),
      m_form(std::make_unique<CookMainForm>(*this)),
      m_widgets(*m_form),
      m_box(m_services.messageBox, [this] { m_widgets.show(m_book.screen()); }),
      m_book(m_box, *this),
      m_tabChain(std::make_unique<TabChain>(m_form->tabOrder, *m_form->pages)) {
    connectControls();
    acceptImportDrops();
    m_lateCommits = new LateCommitFilter(*this);
    m_form->clockTimer->start();
    loadWindow();
}

CookMainWindow::~CookMainWindow() = default;

void CookMainWindow::loadWindow() {
    CenterOnScreen(*this);
    // Before it is shown the window has no frame yet: it goes to the middle once more
    // when the window manager has framed it.
    CenterOnScreenWhenFramed(*this);
    onScreen([this] { m_book.loadDatabase(m_services.preload); });
    m_helpFilePath = HelpFilePathIn(m_services.programFolder);
}

void CookMainWindow::connectControls() {
    // An action on the toolbar runs by its button's key, from the menu too.
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        QAction* item = m_form->menuItems[i];
        const Command command = kMenuItems[i].command;
        connect(item, &QAction::triggered, this, [this, item, command] {
            if (item->data().isValid()) {
                dispatchToolbarKey(item->data().toString());
            } else {
                runCommand(command);
            }
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(m_form->pageButtons[i], &QPushButton::clicked, this,
                [this, i] { onScreen([this, i] { m_book.ssDataClick(i); }); });
    }
    // activated, not a change of the current entry: emptying a list changes
    // that without a pick, and picking the entry already shown changes nothing.
    for (QComboBox* list : {m_form->nameList, m_form->resultList}) {
        connect(list, &QComboBox::activated, this, [this, list](int entry) {
            const QString picked = list->itemText(entry);
            onScreen([this, &picked] { m_book.selectListedName(picked); });
        });
    }
    // A click on a tab leads the cursor into the page's first box.
    connect(m_form->pages, &TabContainer::tabClicked, this,
            [this](int page) { m_tabChain->enterPage(page); });
    connect(m_form->clockTimer, &QTimer::timeout, this, [this] { clockTick(); });
    for (QLineEdit* box : m_form->lineBoxes) box->installEventFilter(this);
}

void CookMainWindow::runCommand(Command command) {
    switch (command) {
        case Command::ClearScreen:
            clearScreen();
            break;
        case Command::RegisterRecipe:
            onScreen([this] { m_book.registerRecipe(); });
            break;
        case Command::UpdateRecipe:
            onScreen([this] { m_book.updateRecipe(); });
            break;
        case Command::DeleteRecipe:
            onScreen([this] { m_book.deleteRecipe(); });
            break;
        case Command::MovePrevious:
            onScreen([this] { m_book.movePrevious(); });
            break;
        case Command::MoveNext:
            onScreen([this] { m_book.moveNext(); });
            break;
        case Command::RunSearch:
            onScreen([this] { m_book.runSearch(); });
            break;
        case Command::ExportRecipe:
            onScreen([this] { m_book.exportRecipe(); });
            break;
        case Command::OpenRecipeText:
            onScreen([this] { m_book.openRecipeText(); });
            break;
        case Command::DeleteRecipeText:
            onScreen([this] { m_book.deleteRecipeText(); });
            break;
        case Command::ImportCollection:
            importCollection();
            break;
        case Command::ExportCollection:
            CollectionExport(this, m_services.messageBox, m_services.modalRunner).run(store());
            break;
        case Command::PrintRecipes:
            onScreen([this] {
                RecipePrinting(this, m_services.messageBox, m_services.modalRunner)
                    .run(m_book.screen(), store());
            });
            break;
        case Command::ShowCalculator:
            showCalculator();
            break;
        case Command::OpenHelp:
            openHelp();
            break;
        case Command::ShowAbout:
            showAbout();
            break;
        case Command::RequestExit:
            requestExit();
            break;
    }
}

// A composition still open in a box would come back into the cleared screen;
// the next recipe's name is typed into the name box.
void CookMainWindow::clearScreen() {
    m_lateCommits->compositionDropped();
    m_widgets.dropCompositions();
    onScreen([this] { m_book.clearScreen(); });
    m_form->lineBoxes[0]->setFocus(Qt::OtherFocusReason);
}

void CookMainWindow::dispatchToolbarKey(const QString& key) {
    if (const auto command = ToolbarCommand(key)) runCommand(*command);
}

void CookMainWindow::openHelp() {
    if (!m_help) m_help = new HelpWindow(this);
    m_help->showTopic(m_helpFilePath, texts::kHelpTopicAnchor);
}

void CookMainWindow::quitHelp() {
    if (m_help) m_help->close();
}

void CookMainWindow::requestExit() {
    ConfirmDialog confirm(m_services.endProcess, this);
    m_services.modalRunner.run(confirm);
    quitHelp();
}

void CookMainWindow::showAbout() {
    AboutDialog about(this);
    m_services.modalRunner.run(about);
}

// The calculator transfers its display into this window's boxes; the command
// ends when the calculator is closed.
void CookMainWindow::showCalculator() {
    CalcWindow calc(m_engine, *this, m_services.messageBox, this);
    m_services.modalRunner.run(calc);
}

void CookMainWindow::importCollection(const QString& source) {
    onScreen([this, &source] {
        CollectionImport(*this, m_book, m_box, m_services.modalRunner).run(source);
    });
}

void CookMainWindow::acceptImportDrops() {
    setAcceptDrops(true);
    auto* drop = new ImportDrop(this, [this](const QString& source) { importCollection(source); });
    installEventFilter(drop);
    for (QWidget* box : findChildren<QLineEdit*>()) box->installEventFilter(drop);
    // A multi-line box takes its drops on its viewport.
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
        box->installEventFilter(drop);
        box->viewport()->installEventFilter(drop);
    }
}

void CookMainWindow::showRecipeText(const QString& text) {
    if (!m_recipeText) m_recipeText = new RecipeTextWindow(this, m_services.modalRunner);
    m_recipeText->showText(text);
}

void CookMainWindow::clockTick() {
    const QString now = ClockText(QTime::currentTime(), QLocale());
    if (now != m_form->clockPanel->text()) m_form->clockPanel->setText(now);
}

void CookMainWindow::onScreen(const std::function<void()>& command) {
    m_widgets.readInto(m_book.screen());
    command();
    CollectionImport(*this, m_book, m_box, m_services.modalRunner).takeInSetAsideFile();
    m_widgets.show(m_book.screen());
    showCurrentName();
}

// The name list shows the name picked from it only while that recipe is the
// one shown: never a name picked earlier while another recipe is shown.
void CookMainWindow::showCurrentName() {
    QComboBox& list = *m_form->nameList;
    if (list.currentIndex() < 0) return;
    const RecipeStore& store = m_book.store();
    if (store.currentIndex == 0 ||
        list.currentText() != store.table.fieldView(store.currentIndex, RecipeField::Name)) {
        list.setCurrentIndex(-1);
    }
}

QString CookMainWindow::boxText(ScreenBox box) const { return m_widgets.text(box); }

void CookMainWindow::setBoxText(ScreenBox box, const QString& text) {
    m_widgets.setText(box, text);
}

void CookMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_opened || event->spontaneous()) return;
    // The window opens with the focus in the name box, and the units rule runs.
    m_opened = true;
    onScreen([this] { m_book.exchangeUnitsAutoFill(); });
}

void CookMainWindow::closeEvent(QCloseEvent* event) {
    if (m_book.saveExitCopy()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool CookMainWindow::focusNextPrevChild(bool next) {
    return m_tabChain->move(focusWidget(), next) || QMainWindow::focusNextPrevChild(next);
}

bool CookMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        MovedByUser(static_cast<QFocusEvent*>(event)->reason())) {
        onScreen([this] { m_book.exchangeUnitsAutoFill(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace brodelia

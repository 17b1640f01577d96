#include "cookmainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "calc/calcwindow.h"
#include "clocktext.h"
#include "common/centeronscreen.h"
#include "common/messagebox.h"
#include "common/modalrunner.h"
#include "cookmainform.h"
#include "cookmaintexts.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/confirmdialog.h"
#include "exchangeunits.h"
#include "helpfilepath.h"
#include "helpwindow.h"
#include "latecommitfilter.h"
#include "longboxtext.h"
#include "positioncontrol.h"
#include "recipeeditor.h"
#include "recorddisplay.h"
#include "recordnavigator.h"
#include "sortedcombo.h"
#include "store/databasefile.h"
#include "tabchain.h"
#include "windowsearchscreen.h"

namespace brodelia {

namespace texts = cookmaintexts;

namespace {

constexpr int kFirstLongBox = int(ScreenBox::Zairyou);
constexpr int kFirstKeywordBox = int(ScreenBox::Zaikey0);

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
      m_database(QString::fromUtf16(texts::kDatabaseFile)),
      m_exitCopy(QString::fromUtf16(texts::kExitCopyFile)),
      m_textFile(*this, m_services.messageBox, m_services.launcher),
      m_form(std::make_unique<CookMainForm>(*this)),
      m_longBoxes{std::make_unique<LongBoxText>(*m_form->txtZairyou),
                  std::make_unique<LongBoxText>(*m_form->txtMake),
                  std::make_unique<LongBoxText>(*m_form->txtMemo)},
      m_position(std::make_unique<PositionControl>(*m_form->vsbCookMain)),
      m_display(std::make_unique<RecordDisplay>(m_store, *this)),
      m_navigator(
          std::make_unique<RecordNavigator>(m_store, *this, *m_display, m_search.CriteriaCaptured)),
      m_editor(std::make_unique<RecipeEditor>(m_store, m_database, *this, *m_display,
                                              m_services.messageBox)),
      m_searchScreen(
          std::make_unique<WindowSearchScreen>(m_store, *this, *m_display, m_services.messageBox)),
      m_tabChain(std::make_unique<TabChain>(m_form->tabOrder, *m_form->SSTab1)) {
    connectControls();
    new LateCommitFilter(*this);
    m_form->Timer1->start();
    loadWindow();
}

CookMainWindow::~CookMainWindow() = default;

void CookMainWindow::loadWindow() {
    CenterOnScreen(*this);
    // Before it is shown the window has no frame yet: it goes to the middle once more
    // when the window manager has framed it.
    CenterOnScreenWhenFramed(*this);
    m_store.CurrentIndex = 0;
    m_store.RecipeCount = 0;
    const LoadOutcome loaded = LoadDatabase(m_store, m_database.fileName(), m_services.messageBox);
    // Nothing the program could not read is overwritten: the database file it
    // could not read, nor the exit copy, which may then be the only good one.
    if (loaded == LoadOutcome::Unreadable)
        m_database.keepExistingFile(DatabaseTarget::Keep::Unreadable);
    if (loaded != LoadOutcome::Loaded) m_exitCopy.keepExistingFile(DatabaseTarget::Keep::ExitCopy);
    m_editor->RebuildNameList();
    m_display->RefreshCounter();
    m_helpFilePath = HelpFilePathIn(m_services.programFolder);
}

void CookMainWindow::connectControls() {
    for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
        auto* item = findChild<QAction*>(QString::fromLatin1(kMenuItems[i].objectName));
        const Command command = kMenuItems[i].command;
        connect(item, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
    connect(m_form->Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* button) { dispatchToolbarKey(button->data().toString()); });
    for (int i = 0; i < 2; ++i) {
        connect(m_form->SSdata[i], &QPushButton::clicked, this,
                [this, i] { m_navigator->SSdataClick(i); });
    }
    // activated, not a change of the current entry: emptying a list changes
    // that without a pick, and picking the entry already shown changes nothing.
    for (QComboBox* list : {m_form->cboNameSearch, m_form->cboSearchResalt}) {
        connect(list, &QComboBox::activated, this, [this, list](int entry) {
            m_search.SelectListedName(*m_searchScreen, list->itemText(entry));
        });
    }
    connect(m_form->vsbCookMain, &QScrollBar::valueChanged, this,
            [this](int value) { m_display->PositionChanged(value); });
    connect(m_form->Timer1, &QTimer::timeout, this, [this] { ClockTick(); });
    for (QLineEdit* box : m_form->txtCookMain) box->installEventFilter(this);
}

void CookMainWindow::runCommand(Command command) {
    switch (command) {
        case Command::ClearScreen:
            m_navigator->ClearScreen();
            break;
        case Command::RegisterRecipe:
            m_editor->RegisterRecipe();
            break;
        case Command::UpdateRecipe:
            m_editor->UpdateRecipe();
            break;
        case Command::DeleteRecipe:
            m_editor->DeleteRecipe();
            break;
        case Command::MovePrevious:
            m_navigator->MovePrevious();
            break;
        case Command::MoveNext:
            m_navigator->MoveNext();
            break;
        case Command::RunSearch:
            m_search.RunSearch(*m_searchScreen);
            break;
        case Command::ExportRecipe:
            m_textFile.ExportRecipe();
            break;
        case Command::OpenRecipeText:
            m_textFile.OpenRecipeText();
            break;
        case Command::DeleteRecipeText:
            m_textFile.DeleteRecipeText();
            break;
        case Command::ShowCalculator:
            showCalculator();
            break;
        case Command::OpenHelp:
            OpenHelp();
            break;
        case Command::ShowAbout:
            showAbout();
            break;
        case Command::RequestExit:
            RequestExit();
            break;
    }
}

void CookMainWindow::dispatchToolbarKey(const QString& key) {
    if (const auto command = ToolbarCommand(key)) runCommand(*command);
}

void CookMainWindow::OpenHelp() {
    if (!m_help) m_help = new HelpWindow(this);
    m_help->showTopic(m_helpFilePath, QString::fromUtf16(texts::kHelpTopicAnchor));
}

void CookMainWindow::QuitHelp() {
    if (m_help) m_help->close();
}

void CookMainWindow::RequestExit() {
    ConfirmDialog confirm(m_services.endProcess, this);
    m_services.modalRunner.run(confirm);
    QuitHelp();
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

void CookMainWindow::ClockTick() {
    const QString now = ClockText(QTime::currentTime(), QLocale());
    if (now != m_form->pnlTime->text()) m_form->pnlTime->setText(now);
}

QLineEdit* CookMainWindow::lineBox(ScreenBox box) const {
    const int index = int(box);
    if (index < kFirstLongBox) return m_form->txtCookMain[index];
    if (index >= kFirstKeywordBox) return m_form->txtZaikey[index - kFirstKeywordBox];
    return nullptr;
}

LongBoxText& CookMainWindow::longBox(ScreenBox box) const {
    return *m_longBoxes[std::size_t(int(box) - kFirstLongBox)];
}

QString CookMainWindow::boxText(ScreenBox box) const {
    if (const QLineEdit* line = lineBox(box)) return line->text();
    return longBox(box).text();
}

void CookMainWindow::setBoxText(ScreenBox box, const QString& text) {
    if (QLineEdit* line = lineBox(box)) {
        line->setText(text);
        // The start of the text in view, not the spaces that pad a stored field.
        line->setCursorPosition(0);
    } else {
        longBox(box).setText(text);
    }
}

void CookMainWindow::setCounterText(const QString& caption) {
    m_form->pnlCount->setText(caption);
    m_form->pnlCount->adjustSize();
}

void CookMainWindow::setHitCountText(const QString& caption) {
    m_form->pnlGaitou->setText(caption);
}

void CookMainWindow::setNameList(const QStringList& names) {
    SetSorted(*m_form->cboNameSearch, names);
}

void CookMainWindow::clearResultList() { m_form->cboSearchResalt->clear(); }

void CookMainWindow::addToResultList(const QString& name) {
    InsertSorted(*m_form->cboSearchResalt, name);
}

int CookMainWindow::resultListCount() const { return m_form->cboSearchResalt->count(); }

void CookMainWindow::setPositionMaximum(int maximum) { m_position->setMaximum(maximum); }

void CookMainWindow::setPositionMinimum(int minimum) { m_position->setMinimum(minimum); }

void CookMainWindow::setPositionValue(int value) { m_position->setValue(value); }

void CookMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_opened || event->spontaneous()) return;
    // The window opens with the focus in the name box, and the units rule runs.
    m_opened = true;
    ExchangeUnitsAutoFill(*this);
}

void CookMainWindow::closeEvent(QCloseEvent* event) {
    const qint16 writeFailed = m_exitCopy.save(m_store, m_services.messageBox);
    if (writeFailed == 1) {
        event->ignore();
    } else {
        event->accept();
    }
}

bool CookMainWindow::focusNextPrevChild(bool next) {
    return m_tabChain->move(focusWidget(), next) || QMainWindow::focusNextPrevChild(next);
}

bool CookMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        MovedByUser(static_cast<QFocusEvent*>(event)->reason())) {
        ExchangeUnitsAutoFill(*this);
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace brodelia

/*
 * Shows the help page in a text browser under a bar with history buttons and a search line.
 * showTopic is the way in: it loads the page at an anchor, or puts a message in its place, and
 * brings the window forward. The history buttons follow the browser's own signals, while the find
 * buttons, Enter in the search line and the find-next and find-previous shortcuts meet in
 * findNext, which works from the browser's text cursor.
 */
#include "helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "commonui/designpalette.h"
#include "cookmaintexts.h"

namespace brodelia {

namespace texts = cookmaintexts;

namespace {

// Command lines and the sample recipe file are preformatted: they wrap at the
// window's width instead of widening the page.
const QString kPageStyle = QStringLiteral("pre { white-space: pre-wrap; }");

QToolButton* BarButton(QWidget& bar, const char* name, const QString& caption,
                       const QString& description) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(description);
    button->setAccessibleDescription(description);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

// Qt::Window gives it a frame of its own, though the owner still deletes it. Closing only hides
// it, since delete-on-close is not set, so the search text and the history are still there at the
// next showTopic.
HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(texts::kHelpCaption);
    // The help window alone does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The help file's colours are chosen for a white page.
    UseDesignPalette(*this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);
    // Applies only to HTML loaded afterwards, so it is set before any page.
    m_browser->document()->setDefaultStyleSheet(kPageStyle);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* bar = new QWidget(this);
    // buildBar connects to m_browser, which therefore has to exist by now.
    buildBar(*bar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
    addShortcuts();
    resize(560, 480);
}

void HelpWindow::buildBar(QWidget& bar) {
    m_back = BarButton(bar, "HelpBack", texts::kHelpBack, texts::kHelpBackDescription);
    m_forward = BarButton(bar, "HelpForward", texts::kHelpForward, texts::kHelpForwardDescription);
    // No history yet; the browser's signals enable the buttons later.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    m_search = new QLineEdit(&bar);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(texts::kHelpSearchPlaceholder);
    m_search->setAccessibleName(texts::kHelpSearchName);
    m_search->setClearButtonEnabled(true);
    QToolButton* previous = BarButton(bar, "HelpFindPrevious", texts::kHelpFindPrevious,
                                      texts::kHelpFindPreviousDescription);
    QToolButton* next =
        BarButton(bar, "HelpFindNext", texts::kHelpFindNext, texts::kHelpFindNextDescription);
    m_notFound = new QLabel(&bar);
    m_notFound->setObjectName(QStringLiteral("HelpNotFound"));

    auto* row = new QHBoxLayout(&bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(m_back);
    row->addWidget(m_forward);
    row->addSpacing(8);
    row->addWidget(m_search, 1);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(m_notFound);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { findNext(false); });
    // returnPressed carries no modifiers, so Shift is asked of the application: Shift+Enter
    // searches backward.
    connect(m_search, &QLineEdit::returnPressed, this,
            [this] { findNext(QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    // The message speaks of the last search, so typing another word removes it.
    connect(m_search, &QLineEdit::textEdited, m_notFound, &QLabel::clear);
}

void HelpWindow::addShortcuts() {
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            [this] { findNext(false); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            [this] { findNext(true); });
    // Shortcuts work even while the buttons are disabled; without a history the browser ignores
    // the call.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_browser,
            &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_browser,
            &QTextBrowser::forward);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

// A hit becomes the browser's selection, and the next search goes on from it. With a word that
// occurs once, the second forward search finds nothing further, starts again at the top, selects
// the same place and returns true. Empty text returns false and leaves the message as it was.
bool HelpWindow::findNext(bool backward) {
    const QString text = m_search->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_browser->find(text, flags);
    if (!found) {
        // Round the page's end: from the other end once more.
        QTextCursor restart(m_browser->document());
        restart.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        // The second try has to move the cursor; keeping the old one lets a miss leave the
        // reader's place and selection unchanged.
        const QTextCursor before = m_browser->textCursor();
        m_browser->setTextCursor(restart);
        found = m_browser->find(text, flags);
        if (!found) m_browser->setTextCursor(before);
    }
    m_notFound->setText(found ? QString() : texts::kHelpNotFound);
    return found;
}

void HelpWindow::showTopic(const QString& helpFilePath, const QString& anchor) {
    QFile file(helpFilePath);
    // Opened only to learn whether it can be read; the browser loads the page itself.
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(texts::kHelpUnreadable.arg(helpFilePath));
    } else {
        file.close();
        QUrl url = QUrl::fromLocalFile(helpFilePath);
        url.setFragment(anchor);
        // The type is stated so that the page is taken as HTML whatever the file's name ends with.
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    // show alone would not bring forward a window already open behind others.
    show();
    raise();
    activateWindow();
}

}  // namespace brodelia

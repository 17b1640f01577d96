#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace brodelia {

// The help window: a non-modal window of its own, owned by the main window,
// that shows the help file at a topic. A help file that is missing or cannot be
// read is reported inside the window.
//
// Above the page: back and forward (Alt+Left, Alt+Right) through the topics
// followed, and a search field (Ctrl+F) whose text is found forward with
// Enter, F3 or 次, backward with Shift+Enter, Shift+F3 or 前, round the page's
// end. Esc closes the window. Preformatted lines wrap at the window's width,
// so the page never scrolls sideways at the window's size.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner);

    // Loads the help file and scrolls to the topic's anchor.
    void showTopic(const QString& helpFilePath, const QString& anchor);

    QTextBrowser& browser() const { return *m_browser; }
    QLineEdit& searchField() const { return *m_search; }

    // Selects the next (or previous) place the search field's text stands,
    // going round the page; false, and a note beside the field, when none.
    bool findNext(bool backward);

private:
    void buildBar(QWidget& bar);
    void addShortcuts();

    QTextBrowser* m_browser;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_notFound = nullptr;
};

}  // namespace brodelia

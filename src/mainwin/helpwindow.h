#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace brodelia {

// The help window: a non-modal window of its own, owned by the main window,
// that shows the help file at a topic. A help file that is missing or cannot be
// read is reported inside the window.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner);

    // Loads the help file and scrolls to the topic's anchor.
    void showTopic(const QString& helpFilePath, const QString& anchor);

    QTextBrowser& browser() const { return *m_browser; }

private:
    QTextBrowser* m_browser;
};

}  // namespace brodelia

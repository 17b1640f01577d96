#include "helpwindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/designpalette.h"
#include "cookmaintexts.h"

namespace brodelia {

namespace texts = cookmaintexts;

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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 480);
}

void HelpWindow::showTopic(const QString& helpFilePath, const QString& anchor) {
    QFile file(helpFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(texts::kHelpUnreadable.arg(helpFilePath));
    } else {
        file.close();
        QUrl url = QUrl::fromLocalFile(helpFilePath);
        url.setFragment(anchor);
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    show();
    raise();
    activateWindow();
}

}  // namespace brodelia

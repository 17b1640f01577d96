/*
 * Shows a text in a separate read-only window and prints it on request. The constructor builds the
 * controls and connects the two buttons; showText can then be called repeatedly, each call
 * replacing the text and bringing the window forward. No delete-on-close attribute is set here, so
 * the close button and Escape only hide the window.
 */
#include "recipetextwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "commonui/designfamilies.h"
#include "commonui/designpalette.h"
#include "commonui/modalrunner.h"
#include "cookmaintexts.h"

namespace brodelia {

namespace texts = cookmaintexts;

namespace {

constexpr int kPointSize = 11;

}  // namespace

RecipeTextWindow::RecipeTextWindow(QWidget* owner, ModalRunner& modalRunner)
    : QWidget(owner, Qt::Window),
      m_modalRunner(modalRunner),
      m_text(new QPlainTextEdit(this)),
      m_printButton(new QPushButton(texts::kRecipeTextPrint, this)),
      m_closeButton(new QPushButton(texts::kRecipeTextClose, this)) {
    setObjectName(QStringLiteral("RecipeTextWindow"));
    setWindowTitle(texts::kRecipeTextCaption);
    // The viewer alone does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    UseDesignPalette(*this);
    m_text->setObjectName(QStringLiteral("RecipeText"));
    m_text->setReadOnly(true);
    // The blocks' rules of asterisks line up in a face of one width.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(kGothic, kPointSize));
    m_printButton->setObjectName(QStringLiteral("RecipeTextPrint"));
    m_closeButton->setObjectName(QStringLiteral("RecipeTextClose"));
    connect(m_printButton, &QPushButton::clicked, this, &RecipeTextWindow::print);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Made without a parent, because addLayout below hands it to the outer layout, which belongs
    // to the window.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    resize(640, 560);
}

void RecipeTextWindow::showText(const QString& text) {
    m_text->setPlainText(text);
    show();
    // show alone changes nothing for a window already open behind another one, so it is also
    // raised and activated.
    raise();
    activateWindow();
    m_text->setFocus(Qt::OtherFocusReason);
}

// A key press arrives here when the focused child leaves it unhandled; keys other than Escape keep
// QWidget's handling.
void RecipeTextWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RecipeTextWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts::kRecipeTextCaption);
    QPrintDialog dialog(&printer, this);
    if (m_modalRunner.run(dialog) != QDialog::Accepted) return;
    // The call returns only when the document has been painted, so the local printer lives long
    // enough.
    m_text->document()->print(&printer);
}

}  // namespace brodelia

#pragma once

#include <QDialog>
#include <QString>

#include "pdf/cookbookpdf.h"
#include "screen/screenvalue.h"
#include "store/recipetable.h"

class QPrinter;
class QRadioButton;

namespace brodelia {

class MessageBox;
class ModalRunner;

// The first step of 印刷: the recipe on the screen or the whole cookbook. A
// choice with nothing to print is not offered; the screen's recipe is the one
// picked when there is one.
class PrintChoiceDialog : public QDialog {
public:
    PrintChoiceDialog(const QString& screenName, int recipeCount, QWidget* parent);

    CookbookParts parts() const;

private:
    QRadioButton* m_screen;
    QRadioButton* m_cookbook;
};

// 印刷: the recipe on the screen, as its boxes hold it, or the whole cookbook
// with its title page and list of dishes, on the pages of the PDF cookbook,
// through Qt's print dialog. The pages go to the printer (CUPS) as they are
// painted; printed to a PDF file, they are written whole through the
// crash-safe writer, never over the collection's own files. The pages are
// laid out and painted off the window's thread (LongWork).
class RecipePrinting {
public:
    RecipePrinting(QWidget* window, MessageBox& messageBox, ModalRunner& modalRunner)
        : m_window(window), m_messageBox(messageBox), m_modalRunner(modalRunner) {}

    void run(const ScreenValue& screen, const RecipeStore& store);

private:
    void toFile(QPrinter& printer, std::shared_ptr<const RecipeStore> recipes, CookbookParts parts);
    void toPrinter(QPrinter& printer, std::shared_ptr<const RecipeStore> recipes,
                   CookbookParts parts);

    QWidget* m_window;
    MessageBox& m_messageBox;
    ModalRunner& m_modalRunner;
};

}  // namespace brodelia

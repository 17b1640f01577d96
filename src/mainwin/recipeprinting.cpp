/*
 * Prints either the recipe on the screen or the whole cookbook. run asks which, lets the print
 * dialog set up the printer, puts the recipes it needs into a store of their own and then takes
 * one of two paths. For a PDF file the bytes are built completely in memory and written
 * afterwards; otherwise the pages are painted straight onto the printer. Both paths do the slow
 * part through LongWork and end without a message when it gives no result.
 */
#include "recipeprinting.h"

#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "collectionexport.h"
#include "collectiontexts.h"
#include "common/boxtitles.h"
#include "common/messagebox.h"
#include "common/outputfile.h"
#include "commonui/designpalette.h"
#include "commonui/modalrunner.h"
#include "dialogframe.h"
#include "longwork.h"
#include "storesnapshot.h"

namespace brodelia {

namespace texts = collectiontexts;

PrintChoiceDialog::PrintChoiceDialog(const QString& screenName, int recipeCount, QWidget* parent)
    : QDialog(parent, kCommandDialogFlags),
      m_screen(new QRadioButton(
          screenName.isEmpty() ? texts::kPrintScreenEmpty : texts::kPrintScreen.arg(screenName),
          this)),
      m_cookbook(new QRadioButton(texts::kPrintCookbook.arg(recipeCount), this)) {
    setObjectName(QStringLiteral("PrintChoiceDialog"));
    setWindowTitle(texts::kPrintCaption);
    UseDesignPalette(*this);
    m_screen->setObjectName(QStringLiteral("PrintScreen"));
    m_cookbook->setObjectName(QStringLiteral("PrintCookbook"));
    // Either choice can be disabled, but not both when run opens the dialog, because run returns
    // earlier if the name is blank and the table is empty.
    m_screen->setEnabled(!screenName.isEmpty());
    m_cookbook->setEnabled(recipeCount > 0);
    (screenName.isEmpty() ? m_cookbook : m_screen)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::kPrintQuestion, this));
    layout->addWidget(m_screen);
    layout->addWidget(m_cookbook);
    AddFootButtons(*this, *layout, texts::kPrintNext, "PrintNext", "PrintCancel");
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CookbookParts PrintChoiceDialog::parts() const {
    // The two buttons share a parent and so exclude each other, and the constructor checks one of
    // them; an unchecked m_screen therefore means the cookbook.
    return m_screen->isChecked() ? CookbookParts::RecipesOnly : CookbookParts::Whole;
}

void RecipePrinting::run(const ScreenValue& screen, const RecipeStore& store) {
    // Trimming makes a name of nothing but spaces count as no recipe on the screen, even if other
    // boxes are filled.
    const QString screenName = screen.boxText(ScreenBox::Name).trimmed();
    if (screenName.isEmpty() && store.recipeCount == 0) {
        m_messageBox.ask(texts::kNothingToPrint, kNoticeTitle, MessageButtons::Ok,
                         MessageIcon::None);
        return;
    }
    PrintChoiceDialog choice(screenName, store.recipeCount, m_window);
    if (m_modalRunner.run(choice) != QDialog::Accepted) return;
    const CookbookParts parts = choice.parts();

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(parts == CookbookParts::Whole ? texts::kPrintDocument : screenName);
    // Set before the dialog opens, so that the dialog starts from the cookbook's layout; toFile
    // later reads back the layout the printer has after it.
    printer.setPageLayout(CookbookPageLayout());
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(texts::kPrintCaption);
    if (m_modalRunner.run(dialog) != QDialog::Accepted) return;

    // The work reads this separate store, so later changes to the table or the boxes do not reach
    // the pages.
    std::shared_ptr<const RecipeStore> recipes =
        parts == CookbookParts::Whole ? StoreSnapshot(store) : ScreenRecipe(screen);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        toFile(printer, std::move(recipes), parts);
    } else {
        toPrinter(printer, std::move(recipes), parts);
    }
}

void RecipePrinting::toFile(QPrinter& printer, std::shared_ptr<const RecipeStore> recipes,
                            CookbookParts parts) {
    const QString target = printer.outputFileName();
    const QString shown = QDir::toNativeSeparators(target);
    // Checked before any page is laid out, so a refused target costs no work and is not written
    // to.
    if (IsCollectionFile(target)) {
        m_messageBox.ask(texts::CollectionTargetPrompt(shown), kNoticeTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
        return;
    }
    // Taken from the printer here, so the work below needs only the layout and not the printer
    // itself.
    const QPageLayout layout = printer.pageLayout();
    const std::optional<QByteArray> bytes =
        LongWork(m_window, m_modalRunner)
            .run<QByteArray>(texts::kPrintProgress, [&](WorkControl& control) {
                return CookbookPdf(*recipes, parts, layout, &control);
            });
    if (!bytes) return;
    if (const BilingualMessage error = WriteOutputFile(target, *bytes); !error.isEmpty()) {
        m_messageBox.ask(texts::PrintFailedPrompt(shown, error.japanese), kWriteErrorTitle,
                         MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

// The printer is painted on by the work's thread alone, from the first page
// to the last; a cancel stops at the next recipe.
void RecipePrinting::toPrinter(QPrinter& printer, std::shared_ptr<const RecipeStore> recipes,
                               CookbookParts parts) {
    const std::optional<bool> printed =
        LongWork(m_window, m_modalRunner)
            .run<bool>(texts::kPrintProgress, [&](WorkControl& control) {
                return PaintCookbook(printer, *recipes, parts, &control);
            });
    // There are three outcomes: no value ends quietly, false reports the failure, and true needs
    // no message.
    if (printed && !*printed) {
        m_messageBox.ask(texts::kPrinterFailed, kWriteErrorTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
    }
}

}  // namespace brodelia

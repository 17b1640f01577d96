/*
 * Makes a handler that turns a print dialog into a PDF export by changing the dialog's own
 * printer.
 */
#include "pdfprinting.h"

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>

namespace brodelia::test {

std::function<int(QDialog&)> PrintToPdf(const QString& pdfPath) {
    // The path is captured by copy, since the handler runs after this function has returned.
    return [pdfPath](QDialog& dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(printDialog, nullptr) << "the dialog is Qt's print dialog";
        // EXPECT_NE notes the failure but goes on, so the null pointer must be stopped here.
        if (!printDialog) return int(QDialog::Rejected);
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdfPath);
        return int(QDialog::Accepted);
    };
}

}  // namespace brodelia::test

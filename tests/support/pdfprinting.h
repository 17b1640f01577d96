#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "pdftext.h"

namespace brodelia::test {

// What a modal runner does with a print dialog to print to a PDF file instead
// of a printer: the dialog's printer is set to write `pdfPath`, and the dialog
// is accepted without being shown.
std::function<int(QDialog&)> PrintToPdf(const QString& pdfPath);

}  // namespace brodelia::test

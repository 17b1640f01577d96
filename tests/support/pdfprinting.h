#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace brodelia::test {

// What a modal runner does with a print dialog to print to a PDF file instead
// of a printer: the dialog's printer is set to write `pdfPath`, and the dialog
// is accepted without being shown.
std::function<int(QDialog&)> PrintToPdf(const QString& pdfPath);

// The text of a PDF file as poppler's pdftotext reads it; empty when there is
// no such file.
QString PdfText(const QString& pdfPath);

// The pages of a PDF file as pdftotext lays them out (-layout), each a list of
// its lines that hold text, trimmed and with their runs of spaces as one;
// none when there is no such file.
QList<QStringList> PdfPageLines(const QString& pdfPath);

}  // namespace brodelia::test

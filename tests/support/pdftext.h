#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brodelia::test {

// The text of a PDF file as poppler's pdftotext reads it; empty when there is
// no such file.
QString PdfText(const QString& pdfPath);

// The pages of a PDF file as pdftotext lays them out (-layout), each a list of
// its lines that hold text, trimmed and with their runs of spaces as one;
// none when there is no such file.
QList<QStringList> PdfPageLines(const QString& pdfPath);

}  // namespace brodelia::test

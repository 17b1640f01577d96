#pragma once

#include <QString>

namespace brodelia::test {

// The text of a PDF file as poppler's pdftotext reads it; empty when there is
// no such file.
QString PdfText(const QString& pdfPath);

}  // namespace brodelia::test

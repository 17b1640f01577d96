/*
 * Reads PDF files back as text by running pdftotext and taking its standard output, either whole
 * or split into pages and tidied lines.
 */
#include "pdftext.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace brodelia::test {

QString PdfText(const QString& pdfPath) {
    QProcess pdftotext;
    // The final "-" sends the text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QList<QStringList> PdfPageLines(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     pdfPath, QStringLiteral("-")});
    // -1 waits without a time limit. A failed expectation does not stop the function.
    EXPECT_TRUE(pdftotext.waitForFinished(-1)) << "pdftotext (poppler-utils) is needed";
    if (pdftotext.exitCode() != 0) return {};
    // Each page ends in a form feed, so "A\fB\f" splits into A, B and an empty rest, which is
    // dropped. A blank page in between stays as an empty list, so page numbers hold.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    QList<QStringList> lines;
    for (const QString& page : pages) {
        QStringList pageLines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty()) pageLines.append(line.simplified());
        }
        lines.append(pageLines);
    }
    return lines;
}

}  // namespace brodelia::test

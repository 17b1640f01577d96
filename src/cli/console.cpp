#include "console.h"

#include <QByteArray>
#include <cstdio>

namespace brodelia::cli {

namespace {

void PrintLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

}  // namespace

void PrintOut(const QString& line) { PrintLine(stdout, line); }

void PrintError(const QString& line) { PrintLine(stderr, line); }

void WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace brodelia::cli

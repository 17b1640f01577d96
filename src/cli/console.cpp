/*
 * Writes lines as UTF-8, and raw bytes unchanged, to the standard streams. Single writes report
 * nothing; FlushOut() is where a failure of standard output shows, so it must run before the exit
 * status is settled.
 */
#include "console.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "clitexts.h"
#include "language.h"

namespace brodelia::cli {

namespace {

void PrintLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

}  // namespace

void PrintOut(const QString& line) { PrintLine(stdout, line); }

void PrintError(const QString& line) { PrintLine(stderr, line); }

bool WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    return FlushOut();
}

bool FlushOut() {
    // Cleared so that an older error is not given as the reason.
    errno = 0;
    // ferror() also remembers an earlier failed write.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    PrintError(QStringLiteral("brodelia: ") +
               Local(texts::kStandardOutputFailed)
                   .arg(error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                   : Local(texts::kWriteError)));
    return false;
}

}  // namespace brodelia::cli

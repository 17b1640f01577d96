#include "outputfile.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "safefilewriter.h"

namespace brodelia {

namespace {

// What stands at `fileName` (through links) when it is something other than
// a regular file, which an export never writes into; empty for a regular file
// or none.
QString NotAFile(const QString& fileName) {
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return {};
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return QStringLiteral("it is a folder");
    if (S_ISFIFO(status.st_mode)) return QStringLiteral("it is a FIFO (a named pipe)");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return QStringLiteral("it is a device");
    if (S_ISSOCK(status.st_mode)) return QStringLiteral("it is a socket");
    return QStringLiteral("it is not a regular file");
}

}  // namespace

QString WriteOutputFile(const QString& fileName, const QByteArray& bytes) {
    if (const QString notAFile = NotAFile(fileName); !notAFile.isEmpty()) {
        return notAFile + QStringLiteral("; export writes a regular file (- for standard output)");
    }
    errno = 0;
    if (SafeFileWriter().replaceWith(fileName, bytes)) return {};
    const int error = errno;
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : QStringLiteral("not a regular file, or not one that can be written");
}

}  // namespace brodelia

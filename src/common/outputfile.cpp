#include "outputfile.h"

#include <cerrno>
#include <cstring>

#include "safefilewriter.h"

namespace brodelia {

QString WriteOutputFile(const QString& fileName, const QByteArray& bytes) {
    SafeFileWriter file;
    errno = 0;
    const bool written = file.open(fileName) && file.writeAt(0, bytes.constData(), bytes.size()) &&
                         file.truncate(bytes.size()) && file.close();
    if (written) return {};
    const int error = errno;
    file.discard();
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : QStringLiteral("not a regular file, or not one that can be written");
}

}  // namespace brodelia

/*
 * Holds one descriptor from open to close or destruction; writes carry their own offsets, so no
 * file position is shared.
 */
#include "rawfilewriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace brodelia {

RawFileWriter::~RawFileWriter() { close(); }

bool RawFileWriter::open(const QString& fileName) {
    // A writer already open keeps its current file, whatever name is given.
    if (isOpen()) return true;
    const QByteArray path = QFile::encodeName(fileName);
    do {
        m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (m_fd < 0 && errno == EINTR);
    return isOpen();
}

bool RawFileWriter::writeAt(qint64 offset, const char* data, qsizetype size) {
    if (!isOpen()) return false;
    while (size > 0) {
        const ssize_t written = ::pwrite(m_fd, data, size_t(size), off_t(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // No progress without an error would loop for ever, so it fails.
        if (written == 0) return false;
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

bool RawFileWriter::close() {
    if (!isOpen()) return true;
    const int fd = m_fd;
    // Cleared first, so even a failed close is never repeated on a reused number.
    m_fd = -1;
    return ::close(fd) == 0;
}

}  // namespace brodelia

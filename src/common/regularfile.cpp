/*
 * Opens a file once and works on that descriptor, so the type check, the bytes and the fingerprint
 * concern the same file even if its name is given to another meanwhile.
 */
#include "regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace brodelia {

int OpenRegularFile(const QByteArray& path, int flags) {
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        // Set after the close, which could change errno itself.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

FileContents ReadRegularFile(const QString& fileName, qint64 maxBytes) {
    const qint64 seenNs = FingerprintClock();
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        struct stat status {};
        // stat follows links, so a dangling link counts as Missing, while a folder or FIFO that is
        // there counts as Unreadable.
        const bool missing = ::stat(path.constData(), &status) != 0 && errno == ENOENT;
        return {missing ? FileContents::Status::Missing : FileContents::Status::Unreadable, {}, {}};
    }
    FileContents contents{FileContents::Status::Read, {}, {}};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileContents::Status::Unreadable, {}, {}};
    }
    contents.bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    // A read that fails midway can still have delivered bytes; they are dropped, so a partial file
    // is not reported as Read.
    if (file.error() != QFileDevice::NoError) return {FileContents::Status::Unreadable, {}, {}};
    contents.fingerprint = FingerprintOf(fd, contents.bytes, seenNs);
    return contents;
}

}  // namespace brodelia

#include "filefingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <QFile>
#include <cerrno>

#include "regularfile.h"

namespace brodelia {

bool FileFingerprint::changedInto(const FileFingerprint& now) const {
    if (!now.exists) return false;
    return !exists || size != now.size || hash != now.hash;
}

quint64 BytesHash(QByteArrayView bytes) { return XXH3_64bits(bytes.data(), size_t(bytes.size())); }

FileFingerprint FingerprintOf(int fd, QByteArrayView bytes) {
    FileFingerprint print;
    struct stat status {};
    if (::fstat(fd, &status) != 0) return print;
    print.exists = true;
    print.device = status.st_dev;
    print.inode = status.st_ino;
    print.size = status.st_size;
    print.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    print.hash = BytesHash(bytes);
    return print;
}

FileFingerprint FingerprintFile(const QString& fileName, qint64 maxBytes, bool* unreadable) {
    if (unreadable) *unreadable = false;
    const int fd = OpenRegularFile(QFile::encodeName(fileName), O_RDONLY);
    if (fd < 0) {
        if (unreadable) *unreadable = errno != ENOENT;
        return {};
    }
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 got = 0;
    while (got < maxBytes) {
        const ssize_t part = ::pread(fd, bytes.data() + got, size_t(maxBytes - got), off_t(got));
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        got += part;
    }
    const FileFingerprint print = FingerprintOf(fd, QByteArrayView(bytes.constData(), got));
    ::close(fd);
    return print;
}

}  // namespace brodelia

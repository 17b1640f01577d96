#include "filefingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <QFile>
#include <algorithm>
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

// The bytes are hashed as they are read, a chunk at a time: no buffer of the
// file's size is made, and the chunk stays in the cache.
FileFingerprint FingerprintFile(const QString& fileName, qint64 maxBytes, bool* unreadable) {
    if (unreadable) *unreadable = false;
    const int fd = OpenRegularFile(QFile::encodeName(fileName), O_RDONLY);
    if (fd < 0) {
        if (unreadable) *unreadable = errno != ENOENT;
        return {};
    }
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    char chunk[65536];
    for (qint64 got = 0; got < maxBytes;) {
        const ssize_t part =
            ::pread(fd, chunk, size_t(std::min<qint64>(sizeof chunk, maxBytes - got)), off_t(got));
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        XXH3_64bits_update(state, chunk, size_t(part));
        got += part;
    }
    FileFingerprint print = FingerprintOf(fd, {});
    print.hash = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    ::close(fd);
    return print;
}

}  // namespace brodelia

/*
 * Decides whether a file's bytes differ from those seen earlier, by a cheap status check first and
 * by hashing the contents when that proves nothing. The clock is taken before the bytes are read
 * and stored with the status, and FileChangedSince compares such a stored fingerprint with the
 * present file.
 */
#include "filefingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "regularfile.h"

namespace brodelia {

namespace {

// Longer than any file system's timestamp step and the coarse clock's lag.
constexpr qint64 kRacyNs = 2'000'000'000;

qint64 Nanoseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

// The hash decides only between files of equal size.
bool FileFingerprint::changedInto(const FileFingerprint& now) const {
    if (!now.exists) return false;
    return !exists || size != now.size || hash != now.hash;
}

// The margin counts back from this fingerprint's own seenNs. For bytes read at 10 s, a status
// change at 9 s is not below 8 s, so nothing is proved; one at 7 s passes.
bool FileFingerprint::untouchedBy(const FileFingerprint& now) const {
    return exists && now.exists && device == now.device && inode == now.inode && size == now.size &&
           modifiedNs == now.modifiedNs && statusChangedNs == now.statusChangedNs &&
           statusChangedNs < seenNs - kRacyNs;
}

qint64 FingerprintClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

quint64 BytesHash(QByteArrayView bytes) { return XXH3_64bits(bytes.data(), size_t(bytes.size())); }

// The hash stays 0, so the result suits untouchedBy but not changedInto.
FileFingerprint StatusOf(int fd, qint64 seenNs) {
    FileFingerprint print;
    struct stat status {};
    if (::fstat(fd, &status) != 0) return print;
    print.exists = true;
    print.device = status.st_dev;
    print.inode = status.st_ino;
    print.size = status.st_size;
    print.modifiedNs = Nanoseconds(status.st_mtim);
    print.statusChangedNs = Nanoseconds(status.st_ctim);
    print.seenNs = seenNs;
    return print;
}

FileFingerprint FingerprintOf(int fd, QByteArrayView bytes, qint64 seenNs) {
    FileFingerprint print = StatusOf(fd, seenNs);
    if (print.exists) print.hash = BytesHash(bytes);
    return print;
}

bool FileChangedSince(const FileFingerprint& known, const QString& fileName, qint64 maxBytes) {
    const int fd = OpenRegularFile(QFile::encodeName(fileName), O_RDONLY);
    // A file that is gone or cannot be opened counts as unchanged.
    if (fd < 0) return false;
    const bool untouched = known.untouchedBy(StatusOf(fd, FingerprintClock()));
    ::close(fd);
    return !untouched && known.changedInto(FingerprintFile(fileName, maxBytes));
}

// The bytes are hashed as they are read, a chunk at a time: no buffer of the
// file's size is made, and the chunk stays in the cache.
FileFingerprint FingerprintFile(const QString& fileName, qint64 maxBytes) {
    const qint64 seenNs = FingerprintClock();
    const int fd = OpenRegularFile(QFile::encodeName(fileName), O_RDONLY);
    if (fd < 0) return {};
    XXH3_state_t* state = XXH3_createState();
    XXH3_64bits_reset(state);
    char chunk[65536];
    for (qint64 got = 0; got < maxBytes;) {
        const ssize_t part =
            ::pread(fd, chunk, size_t(std::min<qint64>(sizeof chunk, maxBytes - got)), off_t(got));
        // A signal interrupted the read before any byte came, so the same offset is tried again.
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        XXH3_64bits_update(state, chunk, size_t(part));
        got += part;
    }
    // The status is taken after the read but the clock before it, so a write in between leaves a
    // status-change time too late for untouchedBy to accept.
    FileFingerprint print = StatusOf(fd, seenNs);
    // Hashing in chunks gives the same value as BytesHash over the same bytes, so fingerprints
    // made either way can be compared.
    print.hash = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    ::close(fd);
    return print;
}

}  // namespace brodelia

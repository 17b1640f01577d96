#include "safefilewriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "heldfilelocks.h"
#include "regularfile.h"

namespace brodelia {

namespace {

// A file-size limit must fail the write with EFBIG, which the caller can ask
// about, instead of ending the process with SIGXFSZ in the middle of it.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// The random part of a new file's name: a 32-bit number in base 36.
constexpr qsizetype kMaxRandomPart = 7;

QByteArray BaseOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// The mode bits or the system keep this file from being written. Root may
// write anything; a file without any write bit is refused even then.
bool IsWriteProtected(const QByteArray& path, const struct stat& status) {
    if ((status.st_mode & 0222) == 0 || ::access(path.constData(), W_OK) != 0) {
        errno = EACCES;
        return true;
    }
    return false;
}

bool IsFolderRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray LinkTarget(QByteArray path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[4096];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0) return path;
        const QByteArray next(target, length);
        path = next.startsWith('/') ? next : FolderOf(path) + '/' + next;
    }
    errno = ELOOP;
    return {};
}

bool IsWriteProtectedFile(const QString& fileName) {
    const QByteArray target = LinkTarget(QFile::encodeName(fileName));
    struct stat status {};
    return !target.isEmpty() && ::stat(target.constData(), &status) == 0 &&
           IsWriteProtected(target, status);
}

QStringList LeftoverNewFiles(const QString& fileName) {
    const QByteArray target = LinkTarget(QFile::encodeName(fileName));
    if (target.isEmpty()) return {};
    const QByteArray folder = FolderOf(target);
    const QByteArray prefix = NewFileNamePrefix(BaseOf(target));
    QStringList leftovers;
    DIR* listing = ::opendir(folder.constData());
    if (!listing) return leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix) && name.size() > prefix.size())
            leftovers.append(QFile::decodeName(folder + '/' + name));
    }
    ::closedir(listing);
    leftovers.sort();
    return leftovers;
}

QByteArray NewFileNamePrefix(const QByteArray& fileName) {
    const QByteArray before = ".";
    const QByteArray after = ".new-";
    qsizetype stem = std::min(fileName.size(),
                              qsizetype(NAME_MAX) - before.size() - after.size() - kMaxRandomPart);
    // Whole UTF-8 characters only: never end on a byte that continues one.
    while (stem > 0 && stem < fileName.size() && (quint8(fileName[stem]) & 0xC0) == 0x80) --stem;
    return before + fileName.left(stem) + after;
}

SafeFileWriter::~SafeFileWriter() { discard(); }

bool SafeFileWriter::open(const QString& fileName, qint64 keepBytes) {
    if (isOpen()) return true;
    discard();
    m_placed = false;
    IgnoreFileSizeSignal();
    m_target = LinkTarget(QFile::encodeName(fileName));
    if (m_target.isEmpty()) return false;
    m_folder = FolderOf(m_target);
    struct stat status {};
    const bool exists = ::stat(m_target.constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) return false;
    if (exists && IsWriteProtected(m_target, status)) return false;
    if (openNewFile()) {
        if (exists) ::fchmod(m_fd, status.st_mode & 07777);
        if (keepBytes != 0 && !keepOldBytes(0, keepBytes < 0 ? status.st_size : keepBytes)) {
            discard();
            return false;
        }
    } else if (!(exists && IsFolderRefusal(errno) && openInPlace())) {
        return false;
    }
    m_closing = Closing::Sync;
    return true;
}

bool SafeFileWriter::openNewFile() {
    const QByteArray prefix = m_folder + '/' + NewFileNamePrefix(BaseOf(m_target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        do {
            m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd >= 0) {
            m_newFile = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool SafeFileWriter::openInPlace() {
    m_fd = OpenRegularFile(m_target, O_RDWR);
    m_inPlace = m_fd >= 0;
    return m_inPlace;
}

// Extent by extent: the new file is first made long enough, so that a hole
// of the target stays a hole.
bool SafeFileWriter::keepOldBytes(qint64 from, qint64 to) {
    if (m_inPlace) return true;
    if (!isOpen()) return false;
    const int source = OpenRegularFile(m_target, O_RDONLY);
    if (source < 0) return errno == ENOENT;
    struct stat status {};
    bool copied = ::fstat(source, &status) == 0;
    const qint64 end = std::min<qint64>(to, status.st_size);
    if (copied && end > from && end > size()) copied = truncate(end);
    for (qint64 offset = from; copied && offset < end;) {
        off_t data = ::lseek(source, off_t(offset), SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // only a hole is left
        if (data < 0) data = off_t(offset);     // no SEEK_DATA: all of it is data
        if (data >= end) break;
        off_t hole = ::lseek(source, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = off_t(end);
        copied = copyRange(source, data, hole);
        offset = hole;
    }
    ::close(source);
    return copied;
}

// In the kernel where it can (copy_file_range), through a buffer where not.
bool SafeFileWriter::copyRange(int source, qint64 from, qint64 to) {
    while (from < to) {
        loff_t in = from;
        loff_t out = from;
        const ssize_t copied = ::copy_file_range(source, &in, m_fd, &out, size_t(to - from), 0);
        if (copied < 0 && errno == EINTR) continue;
        if (copied <= 0) break;
        from += copied;
    }
    char chunk[65536];
    while (from < to) {
        const ssize_t got =
            ::pread(source, chunk, size_t(std::min<qint64>(sizeof chunk, to - from)), off_t(from));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        if (!writeAt(from, chunk, got)) return false;
        from += got;
    }
    return true;
}

bool SafeFileWriter::writeAt(qint64 offset, const char* data, qsizetype size) {
    if (!isOpen()) return false;
    while (size > 0) {
        const ssize_t written = ::pwrite(m_fd, data, size_t(size), off_t(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) return false;
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

qsizetype SafeFileWriter::readAt(qint64 offset, char* out, qsizetype size) const {
    if (!isOpen()) return -1;
    ssize_t got;
    do {
        got = ::pread(m_fd, out, size_t(size), off_t(offset));
    } while (got < 0 && errno == EINTR);
    return got;
}

qint64 SafeFileWriter::size() const {
    struct stat status {};
    if (!isOpen() || ::fstat(m_fd, &status) != 0) return -1;
    return status.st_size;
}

bool SafeFileWriter::truncate(qint64 size) {
    if (!isOpen()) return false;
    int result;
    do {
        result = ::ftruncate(m_fd, off_t(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool SafeFileWriter::close() {
    while (m_closing != Closing::Done) {
        if (!runClosing()) return false;
    }
    return true;
}

bool SafeFileWriter::replaceWith(const QString& fileName, QByteArrayView bytes) {
    const bool written = open(fileName, 0) && writeAt(0, bytes.data(), bytes.size()) &&
                         (!m_inPlace || truncate(bytes.size())) && close();
    if (written) return true;
    const int error = errno;
    discard();
    errno = error;
    return false;
}

// One part of closing; each moves m_closing on only when it has succeeded, so a
// retried close starts again at the part that failed.
bool SafeFileWriter::runClosing() {
    switch (m_closing) {
        case Closing::Sync:
            m_syncFailed = ::fsync(m_fd) != 0;
            if (m_syncFailed) return false;
            m_closing = Closing::Close;
            return true;
        case Closing::Close: {
            if (!m_inPlace) lockNewFileLikeTarget();
            // The descriptor is gone even when close reports an error.
            const int result = ::close(m_fd);
            m_fd = -1;
            m_closing = m_inPlace ? Closing::Done : Closing::Rename;
            return result == 0;
        }
        case Closing::Rename:
            if (::rename(m_newFile.constData(), m_target.constData()) != 0) return false;
            m_newFile.clear();
            m_placed = true;
            if (m_newFileLock >= 0) heldfilelocks::MoveTo(m_targetLock, m_newFileLock);
            m_newFileLock = -1;
            m_closing = Closing::SyncFolder;
            return true;
        case Closing::SyncFolder: {
            const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Some file systems cannot sync a folder; the rename stands then.
            const bool synced = folder < 0 || ::fsync(folder) == 0 || errno == EINVAL;
            if (folder >= 0) ::close(folder);
            if (!synced) return false;
            m_closing = Closing::Done;
            return true;
        }
        case Closing::Done:
            return true;
    }
    return true;
}

// Where this process holds a lock on the target itself, the new file gets one
// too, to take the target's place with it.
void SafeFileWriter::lockNewFileLikeTarget() {
    struct stat status {};
    if (::stat(m_target.constData(), &status) != 0) return;
    m_targetLock = heldfilelocks::HeldOn(status.st_dev, status.st_ino);
    if (m_targetLock < 0) return;
    m_newFileLock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (m_newFileLock >= 0) ::flock(m_newFileLock, LOCK_EX | LOCK_NB);
}

void SafeFileWriter::discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (m_newFileLock >= 0) ::close(m_newFileLock);
    m_newFileLock = -1;
    m_syncFailed = false;
    if (!m_newFile.isEmpty()) ::unlink(m_newFile.constData());
    m_newFile.clear();
    m_inPlace = false;
    m_closing = Closing::Done;
}

}  // namespace brodelia

#include "safefilewriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include "regularfile.h"

namespace brodelia {

namespace {

// A file-size limit must fail the write with EFBIG, which the caller can ask
// about, instead of ending the process with SIGXFSZ in the middle of it.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The path that a chain of symbolic links at `path` ends in, whether or not a
// file stands there yet; empty when the chain does not end.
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

bool IsFolderRefusal(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The random part of a new file's name: a 32-bit number in base 36.
constexpr qsizetype kMaxRandomPart = 7;

}  // namespace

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

bool SafeFileWriter::open(const QString& fileName) {
    if (isOpen()) return true;
    discard();
    IgnoreFileSizeSignal();
    m_target = LinkTarget(QFile::encodeName(fileName));
    if (m_target.isEmpty()) return false;
    m_folder = FolderOf(m_target);
    struct stat status {};
    const bool exists = ::stat(m_target.constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) return false;
    if (openNewFile()) {
        if (exists) ::fchmod(m_fd, status.st_mode & 07777);
        if (!copyTarget()) {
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
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray prefix =
        m_folder + '/' + NewFileNamePrefix(slash < 0 ? m_target : m_target.mid(slash + 1));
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

bool SafeFileWriter::copyTarget() {
    const int source = OpenRegularFile(m_target, O_RDONLY);
    if (source < 0) return errno == ENOENT;
    char chunk[65536];
    qint64 offset = 0;
    bool copied = true;
    for (;;) {
        const ssize_t got = ::read(source, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        if (!writeAt(offset, chunk, got)) {
            copied = false;
            break;
        }
        offset += got;
    }
    ::close(source);
    return copied;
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

// One part of closing; each moves m_closing on only when it has succeeded, so a
// retried close starts again at the part that failed.
bool SafeFileWriter::runClosing() {
    switch (m_closing) {
        case Closing::Sync:
            if (::fsync(m_fd) != 0) return false;
            m_closing = Closing::Close;
            return true;
        case Closing::Close: {
            // The descriptor is gone even when close reports an error.
            const int result = ::close(m_fd);
            m_fd = -1;
            m_closing = m_inPlace ? Closing::Done : Closing::Rename;
            return result == 0;
        }
        case Closing::Rename:
            if (::rename(m_newFile.constData(), m_target.constData()) != 0) return false;
            m_newFile.clear();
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

void SafeFileWriter::discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_newFile.isEmpty()) ::unlink(m_newFile.constData());
    m_newFile.clear();
    m_inPlace = false;
    m_closing = Closing::Done;
}

}  // namespace brodelia

#include "folderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "common/heldfilelocks.h"
#include "common/safefilewriter.h"
#include "databasemessages.h"

namespace brodelia {

namespace {

enum class LockResult { Locked, Busy, Unsupported };

LockResult Flock(int fd) {
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return LockResult::Locked;
    // Any other failure (a file system without flock) cannot tell two
    // programs apart either; the program goes on as it would without locks.
    return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Unsupported;
}

// Where a name's file really is: the folder after every link, made absolute
// and free of links itself, and the file's name in it.
struct RealPlace {
    QByteArray folder;
    QByteArray file;
};

RealPlace RealPlaceOf(const QString& fileName) {
    QByteArray target = LinkTarget(QFile::encodeName(fileName));
    if (target.isEmpty()) target = QFile::encodeName(fileName);
    const QByteArray folder = FolderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    char* real = ::realpath(folder.constData(), nullptr);
    const QByteArray realFolder = real ? QByteArray(real) : folder;
    std::free(real);
    return {realFolder, (realFolder == "/" ? QByteArray() : realFolder) + '/' + base};
}

bool SameFile(const RealPlace& a, const RealPlace& b) {
    if (a.file == b.file) return true;
    struct stat first {
    }, second{};
    return ::stat(a.file.constData(), &first) == 0 && ::stat(b.file.constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Opens the file to lock it, for reading or, where it may not be read, for
// writing; -1 when it is not there or cannot be opened either way.
int OpenToLock(const QByteArray& file) {
    for (int mode : {O_RDONLY, O_WRONLY}) {
        const int fd = ::open(file.constData(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
        if (fd >= 0) {
            ::close(fd);
            return -1;
        }
        if (errno == ENOENT) return -1;
    }
    return -1;
}

// The file that stands under the name once its lock is held: a file that
// another program's save replaced in the meantime is opened again.
LockResult LockFile(const QByteArray& file, int& fd) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        fd = OpenToLock(file);
        if (fd < 0) return LockResult::Unsupported;
        const LockResult result = Flock(fd);
        struct stat opened {
        }, named{};
        if (result == LockResult::Busy || ::fstat(fd, &opened) != 0 ||
            ::stat(file.constData(), &named) != 0 ||
            (opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)) {
            if (result != LockResult::Locked) {
                ::close(fd);
                fd = -1;
            }
            return result;
        }
        ::close(fd);
    }
    fd = -1;
    return LockResult::Unsupported;
}

}  // namespace

FolderLock::Taken FolderLock::acquireFor(const QStringList& fileNames) {
    std::vector<RealPlace> places;
    for (const QString& name : fileNames) {
        const RealPlace place = RealPlaceOf(name);
        for (size_t k = 0; k < places.size(); ++k) {
            if (SameFile(places[k], place))
                return {nullptr, Refusal::SameFile, fileNames[qsizetype(k)], name, {}};
        }
        places.push_back(place);
    }
    std::unique_ptr<FolderLock> lock(new FolderLock);
    for (size_t k = 0; k < places.size(); ++k) {
        const QString& name = fileNames[qsizetype(k)];
        const RealPlace& place = places[k];
        const QString folderName = QFile::decodeName(place.folder);
        bool folderLocked = false;
        for (size_t j = 0; j < k; ++j) folderLocked |= places[j].folder == place.folder;
        if (!folderLocked) {
            const int folder = ::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                lock->m_folders.push_back(folder);
                if (Flock(folder) == LockResult::Busy)
                    return {nullptr, Refusal::InUse, name, {}, folderName};
            }
            // A folder that is not there holds nothing to share: the save fails.
            folderLocked = folder >= 0 || errno == ENOENT || errno == ENOTDIR;
        }
        int file = -1;
        const LockResult fileLock = LockFile(place.file, file);
        if (fileLock == LockResult::Busy) return {nullptr, Refusal::InUse, name, {}, folderName};
        if (file >= 0) lock->m_fileLocks.push_back(heldfilelocks::Hold(file));
        if (!folderLocked && file < 0) return {nullptr, Refusal::CannotLock, name, {}, folderName};
    }
    return {std::move(lock), Refusal::None, {}, {}, {}};
}

std::unique_ptr<FolderLock> FolderLock::tryAcquire(const QString& folderPath) {
    std::unique_ptr<FolderLock> lock(new FolderLock);
    const QByteArray path = QFile::encodeName(folderPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lock;
    lock->m_folders.push_back(fd);
    if (Flock(fd) == LockResult::Busy) return nullptr;
    return lock;
}

FolderLock::~FolderLock() {
    for (int fd : m_folders) ::close(fd);
    for (int id : m_fileLocks) heldfilelocks::Release(id);
}

FolderLock::Taken LockWorkingFolder(const QStringList& fileNames) {
    return FolderLock::acquireFor(fileNames);
}

void ReportLockRefused(MessageBox& box, const FolderLock::Taken& taken) {
    QString prompt;
    switch (taken.refusal) {
        case FolderLock::Refusal::None:
            return;
        case FolderLock::Refusal::InUse:
            prompt = FolderInUsePrompt(QDir::toNativeSeparators(taken.folder));
            break;
        case FolderLock::Refusal::SameFile:
            prompt = SameFilePrompt(taken.name, taken.otherName);
            break;
        case FolderLock::Refusal::CannotLock:
            prompt = CannotLockPrompt(taken.name);
            break;
    }
    box.ask(prompt, kNoticeTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace brodelia

#include "folderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "databasemessages.h"

namespace brodelia {

std::unique_ptr<FolderLock> FolderLock::tryAcquire(const QString& folderPath) {
    const QByteArray path = QFile::encodeName(folderPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::unique_ptr<FolderLock>(new FolderLock(-1));
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return nullptr;
    }
    // Any other failure (a file system without flock) cannot tell two
    // programs apart either; the program goes on as it would without locks.
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<FolderLock> LockWorkingFolder() {
    return FolderLock::tryAcquire(QDir::currentPath());
}

void ReportWorkingFolderInUse(MessageBox& box) {
    box.ask(FolderInUsePrompt(QDir::toNativeSeparators(QDir::currentPath())), kNoticeTitle,
            MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace brodelia

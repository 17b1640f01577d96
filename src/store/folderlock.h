#pragma once

#include <QString>
#include <memory>

#include "common/messagebox.h"

namespace brodelia {

// The advisory lock that gives one program at a time the recipes of a folder.
// It is an flock on the folder itself, so it leaves no file behind, and the
// kernel lets it go when the process ends, however it ends: a crash leaves
// nothing stale. The lock is held for as long as the object lives.
class FolderLock {
public:
    // Takes the lock of `folderPath`. Gives nullptr exactly when another
    // process holds it; a folder that cannot be opened to be locked (there is
    // nothing to share then) gives a lock that holds nothing.
    static std::unique_ptr<FolderLock> tryAcquire(const QString& folderPath);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : m_fd(fd) {}

    int m_fd;
};

// The lock of the working folder, whose recipes the window keeps, for the
// whole run; nullptr when another copy of the program holds it. The program
// then tells the user with ReportWorkingFolderInUse and ends without touching
// a file.
std::unique_ptr<FolderLock> LockWorkingFolder();
void ReportWorkingFolderInUse(MessageBox& box);

}  // namespace brodelia

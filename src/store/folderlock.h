#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/messagebox.h"

namespace brodelia {

// The advisory lock that gives one program at a time the files it writes.
// It is an flock on the folder that really holds each file (after its
// symbolic links), so it leaves no file behind, and on each file that is
// there, so that a program that cannot open the folder (a folder it may enter
// and write but not read, mode 733) locks the file itself and still meets
// the other. The kernel lets the locks go when the process ends, however it
// ends: a crash leaves nothing stale. The locks are held for as long as the
// object lives; a save that replaces a locked file moves its lock to the new
// file (heldfilelocks).
class FolderLock {
public:
    enum class Refusal {
        None,
        InUse,       // another process holds a lock
        SameFile,    // two of the names lead to one file
        CannotLock,  // neither the folder nor the file could be opened to be locked
    };

    // What a try to lock gave: the lock, or why there is none, the names
    // concerned and the folder that really holds the first.
    struct Taken {
        std::unique_ptr<FolderLock> lock;
        Refusal refusal = Refusal::None;
        QString name;
        QString otherName;
        QString folder;
    };

    // Takes the locks of the files at `fileNames`, all or none.
    static Taken acquireFor(const QStringList& fileNames);

    // Takes the lock of `folderPath` alone. Gives nullptr exactly when another
    // process holds it; a folder that cannot be opened gives a lock that holds
    // nothing.
    static std::unique_ptr<FolderLock> tryAcquire(const QString& folderPath);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    FolderLock() = default;

    std::vector<int> m_folders;    // descriptors of the locked folders
    std::vector<int> m_fileLocks;  // numbers of the locks held on files
};

// The lock of the files the window writes in the working folder, for the
// whole run. When it is refused the program tells the user with
// ReportLockRefused and ends without touching a file.
FolderLock::Taken LockWorkingFolder(const QStringList& fileNames);
void ReportLockRefused(MessageBox& box, const FolderLock::Taken& taken);

}  // namespace brodelia

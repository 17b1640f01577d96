/*
 * Keeps lock numbers and their open descriptors in one process-wide table that owns the
 * descriptors: Hold adds one, MoveTo swaps it and Release closes it.
 */
#include "heldfilelocks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>

namespace brodelia::heldfilelocks {

namespace {

std::map<int, int>& Descriptors() {
    static std::map<int, int> descriptors;  // lock number to descriptor
    return descriptors;
}

}  // namespace

int Hold(int fd) {
    static int next = 0;
    // Numbers start at 1 and are not reused, so a released number finds nothing.
    Descriptors()[++next] = fd;
    return next;
}

void Release(int id) {
    const auto held = Descriptors().find(id);
    if (held == Descriptors().end()) return;
    ::close(held->second);
    Descriptors().erase(held);
}

int HeldOn(dev_t device, ino_t inode) {
    for (const auto& [id, fd] : Descriptors()) {
        struct stat status {};
        // The open descriptor is asked, not a name, so a renamed file still matches.
        if (::fstat(fd, &status) == 0 && status.st_dev == device && status.st_ino == inode)
            return id;
    }
    return -1;
}

void MoveTo(int id, int fd) {
    const auto held = Descriptors().find(id);
    // MoveTo owns fd even when the number is unknown, so it is closed here.
    if (held == Descriptors().end()) {
        ::close(fd);
        return;
    }
    ::close(held->second);
    held->second = fd;
}

}  // namespace brodelia::heldfilelocks

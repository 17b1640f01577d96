#pragma once

#include <sys/types.h>

namespace brodelia::heldfilelocks {

// The locks this process holds on files themselves, taken where the folder
// that holds the file cannot be opened to be locked. A save puts a new file in
// place of the old one by a rename, and a lock belongs to the old one: the
// writer locks its new file before the rename and moves the lock over to it
// here, so the file under the name is locked from the moment it is there.
// Only the main thread uses them.

// Keeps `fd`, flock'ed on a file, until Release; gives the lock's number.
int Hold(int fd);
// Closes the descriptor of lock `id`, which lets its lock go.
void Release(int id);
// The number of the held lock on the file with this device and inode, or -1.
int HeldOn(dev_t device, ino_t inode);
// Lock `id` is now held through `fd`, flock'ed on the file that replaced the
// old one; the old descriptor is closed.
void MoveTo(int id, int fd);

}  // namespace brodelia::heldfilelocks

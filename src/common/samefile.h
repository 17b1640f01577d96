#pragma once

#include <QString>

namespace brodelia {

// Whether both names lead, through any symbolic links, to one file: the same
// device and inode, so a hard link or a link to the file is found whatever
// folder or name it has. False when either name leads to no file.
bool IsSameFile(const QString& first, const QString& second);

}  // namespace brodelia

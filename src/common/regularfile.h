#pragma once

#include <QByteArray>
#include <QString>

#include "bilingualtext.h"
#include "filefingerprint.h"

namespace brodelia {

// Reading the program's own files: only a regular file is ever read, and it is
// opened without blocking, so a FIFO, a device or a folder under the file's
// name is refused at once instead of hanging the program or feeding it
// endless bytes.
struct FileContents {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
    // The file as read: its size, place and a hash of `bytes`.
    FileFingerprint fingerprint;
};

// Why a file is not read, as the command line's messages say it.
inline constexpr BilingualText kNoSuchFile{u"no such file", u"ファイルがありません"};
inline constexpr BilingualText kNotARegularFile{u"not a regular file",
                                                u"普通のファイルではありません"};

// The file's first `maxBytes` bytes (all of it when negative), or why there is
// none to be had.
FileContents ReadRegularFile(const QString& fileName, qint64 maxBytes = -1);

// Opens `path` with `flags` (O_NONBLOCK and O_CLOEXEC are added) and keeps the
// descriptor only when it is a regular file; -1 otherwise, with errno set.
int OpenRegularFile(const QByteArray& path, int flags);

}  // namespace brodelia

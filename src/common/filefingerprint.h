#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace brodelia {

// What a file held when this program last read or wrote it, to tell on the
// next write whether another program has changed it meanwhile: whether it
// was there, where it was (device and inode), its size and modification time,
// and a hash of its bytes. Only the bytes decide: a file another program
// replaced by one with the very same bytes (a sync tool bringing an identical
// copy, `touch`) loses nothing when it is written over.
struct FileFingerprint {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 hash = 0;

    // A file that has other bytes than this one, or stands where none stood.
    // A file removed since is no change: there is nothing left to lose.
    bool changedInto(const FileFingerprint& now) const;
};

// The fingerprint of bytes just read from, or written to, the file that the
// descriptor `fd` is open on.
FileFingerprint FingerprintOf(int fd, QByteArrayView bytes);

// The fast hash of the fingerprint (XXH3, 64 bits).
quint64 BytesHash(QByteArrayView bytes);

// Reads the file at `fileName` as it is now, its first `maxBytes` bytes, and
// gives their fingerprint; a missing file gives one that does not exist, and
// so does a file that cannot be opened, which `unreadable` then says.
FileFingerprint FingerprintFile(const QString& fileName, qint64 maxBytes,
                                bool* unreadable = nullptr);

}  // namespace brodelia

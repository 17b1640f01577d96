#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace brodelia {

// What a file held when this program last read or wrote it, to tell on the
// next write whether another program has changed it meanwhile: whether it
// was there, where it was (device and inode), its size, modification and
// status-change times, and a hash of its bytes.
//
// The bytes decide: a file another program replaced by one with the very same
// bytes (a sync tool bringing an identical copy, `touch`) loses nothing when
// it is written over. The times only spare the reading where they can prove
// the file untouched, as git's index does: a file whose place, size and times
// are all as they were, and whose last change was well before it was read,
// cannot have been written since, for any write (even one that sets the
// modification time back) moves the status-change time to the present.
struct FileFingerprint {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    qint64 seenNs = 0;  // the clock when the bytes were read, before the read
    quint64 hash = 0;

    // A file that has other bytes than this one, or stands where none stood.
    // A file removed since is no change: there is nothing left to lose.
    bool changedInto(const FileFingerprint& now) const;
    // `now`, made from the file's status alone, proves it untouched since.
    bool untouchedBy(const FileFingerprint& now) const;
};

// The status of the file that `fd` is open on, without its hash.
FileFingerprint StatusOf(int fd, qint64 seenNs);

// The fingerprint of `bytes` just read from, or written to, the file that
// `fd` is open on; `seenNs` the clock before they were read.
FileFingerprint FingerprintOf(int fd, QByteArrayView bytes, qint64 seenNs);

// The clock as FileFingerprint keeps it: nanoseconds of the real time.
qint64 FingerprintClock();

// The fast hash of the fingerprint (XXH3, 64 bits).
quint64 BytesHash(QByteArrayView bytes);

// Whether the file at `fileName` has other bytes now than `known` says (see
// changedInto); reads and hashes its first `maxBytes` bytes unless its status
// proves it untouched.
bool FileChangedSince(const FileFingerprint& known, const QString& fileName, qint64 maxBytes);

// Reads the file at `fileName` as it is now, its first `maxBytes` bytes, and
// gives their fingerprint; a missing file, or one that cannot be opened,
// gives one that does not exist.
FileFingerprint FingerprintFile(const QString& fileName, qint64 maxBytes);

}  // namespace brodelia

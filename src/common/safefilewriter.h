#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brodelia {

// Writes a file so that a crash, a full disk or an aborted save never leaves it
// half written. The open step makes a new file beside the target, started as
// a copy of the target's bytes, so that whatever is not written over keeps its
// old bytes; the close step flushes it to the disk, renames it over the target
// and flushes the folder. Until that rename the target is exactly as it was,
// and discard() removes the new file. A file that is written whole, such as
// an export, takes the whole-file mode (replaceWith) instead, whose new file
// starts empty.
//
// A target that is a symbolic link keeps being one: the file it leads to is
// the one replaced. The new file takes the target's permission bits. Only a
// regular file (or none) may stand at the target, and only one the user may
// write: a file its mode or the system keeps from being written is refused at
// the open step, as a plain overwrite of it would fail. Where the folder takes no
// new file but the target itself can be written, the writer falls back to
// writing the target in place (writesInPlace()); the caller then orders its
// writes so that an interrupted save still leaves a readable file.
//
// Each call is one step that succeeds or fails on its own, so the caller can
// ask about each failure; a close step that failed goes on, when called again,
// from the part that failed.
// The start of the name of every new file a SafeFileWriter makes for the
// target `fileName` (a bare name), which a random part of at most 7 base-36
// characters ends: ".NAME.new-". Where the whole name would make the new
// file's name longer than a name may be (255 bytes), NAME is cut to its
// longest start of whole UTF-8 characters that leaves room, 242 bytes at most,
// so a target of any valid name can be written. A new file left by a crash is
// known by this prefix.
QByteArray NewFileNamePrefix(const QByteArray& fileName);

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    virtual ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // `keepBytes`, when not negative, is how much of the target the new file
    // starts with: 0 for a caller that writes all it keeps and copies the
    // rest with keepOldBytes. The holes of a sparse target are never copied
    // as bytes.
    bool open(const QString& fileName, qint64 keepBytes = -1);
    // Copies the target's bytes from `from` up to `to` (as far as the target
    // goes) into the new file at the same place; true at once where the target
    // itself is written.
    bool keepOldBytes(qint64 from, qint64 to);

    // Writes all `size` bytes at `offset`, going on after short writes.
    bool writeAt(qint64 offset, const char* data, qsizetype size);
    // Reads up to `size` bytes at `offset` of what is written so far.
    qsizetype readAt(qint64 offset, char* out, qsizetype size) const;
    // The length of the file as written so far, or -1.
    qint64 size() const;
    // Cuts what is written so far to `size` bytes, for a write that replaces
    // the whole file rather than the bytes it writes over.
    bool truncate(qint64 size);

    // Flushes, closes and puts the file in place of the target.
    virtual bool close();

    // Whole-file mode, for a file written all at once (an export): the new
    // file holds `bytes` and nothing else, and no byte of the old file is read
    // or copied; then the close step as above. Where the target itself is
    // written, it is cut to `bytes` after them. A failed write is discarded,
    // with errno as the failing step left it.
    bool replaceWith(const QString& fileName, QByteArrayView bytes);

    // Ends an unfinished write: the new file is closed and removed and the
    // target stays as it was.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    bool writesInPlace() const { return m_inPlace; }
    // The last flush of the file failed. Linux reports a write-back error
    // once and then takes the pages as written, so a retried close must come
    // after the bytes are written again.
    bool syncFailed() const { return m_syncFailed; }
    // The new file is in place of the target; only the flush of the folder,
    // which makes the rename last through a power cut, is still to be done.
    bool replacedTarget() const { return m_closing == Closing::SyncFolder; }
    // The target holds what was written: the new file took its place, or the
    // target itself was written. False again from the next open.
    bool wroteTarget() const { return m_inPlace || m_placed; }

private:
    enum class Closing { Sync, Close, Rename, SyncFolder, Done };

    bool openNewFile();
    bool openInPlace();
    bool copyRange(int source, qint64 from, qint64 to);
    bool runClosing();
    void lockNewFileLikeTarget();

    QByteArray m_target;  // the path the link, if any, leads to
    QByteArray m_folder;
    QByteArray m_newFile;
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_syncFailed = false;
    bool m_placed = false;
    Closing m_closing = Closing::Done;
    // Where the target is locked itself (heldfilelocks), the new file's lock
    // and the number of the target's lock it takes over at the rename.
    int m_newFileLock = -1;
    int m_targetLock = -1;
};

// The path a chain of symbolic links at `path` ends in, whether or not a file
// stands there yet; empty when the chain does not end.
QByteArray LinkTarget(QByteArray path);

// The folder part of a path: "." for a bare name.
QByteArray FolderOf(const QByteArray& path);

// The file at `fileName` (after its links) is there and the user may not write
// it: a writer refuses to replace it.
bool IsWriteProtectedFile(const QString& fileName);

// The new files that a writer of `fileName` (after its links) left behind when
// it was ended before it could put them in place or remove them, as paths.
QStringList LeftoverNewFiles(const QString& fileName);

}  // namespace brodelia

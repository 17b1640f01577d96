#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace brodelia {

// Writes a file so that a crash, a full disk or an aborted save never leaves it
// half written. The open step makes a new file beside the target, started as
// a copy of the target's bytes, so that whatever is not written over keeps its
// old bytes; the close step flushes it to the disk, renames it over the target
// and flushes the folder. Until that rename the target is exactly as it was,
// and discard() removes the new file.
//
// A target that is a symbolic link keeps being one: the file it leads to is
// the one replaced. The new file takes the target's permission bits. Only a
// regular file (or none) may stand at the target. Where the folder takes no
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

    bool open(const QString& fileName);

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
    // Ends an unfinished write: the new file is closed and removed and the
    // target stays as it was.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    bool writesInPlace() const { return m_inPlace; }

private:
    enum class Closing { Sync, Close, Rename, SyncFolder, Done };

    bool openNewFile();
    bool openInPlace();
    bool copyTarget();
    bool runClosing();

    QByteArray m_target;  // the path the link, if any, leads to
    QByteArray m_folder;
    QByteArray m_newFile;
    int m_fd = -1;
    bool m_inPlace = false;
    Closing m_closing = Closing::Done;
};

}  // namespace brodelia

#pragma once

#include <QString>
#include <QtGlobal>

namespace brodelia {

// Writes raw bytes into a file at given offsets without ever emptying it: an
// existing file keeps every byte that is not written over. Each call is one
// system step that succeeds or fails on its own, so the caller can ask about
// each failure separately. Calls on a writer that is not open fail, except
// close, which has nothing to do then.
class RawFileWriter {
public:
    RawFileWriter() = default;
    virtual ~RawFileWriter();
    RawFileWriter(const RawFileWriter&) = delete;
    RawFileWriter& operator=(const RawFileWriter&) = delete;

    // Opens the file for writing, creating it when it does not exist.
    bool open(const QString& fileName);

    // Writes all `size` bytes at `offset`, going on after short writes.
    bool writeAt(qint64 offset, const char* data, qsizetype size);

    // Closes the file. The descriptor is released even when closing reports a
    // failure, so a second close has nothing left to do.
    virtual bool close();

    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

}  // namespace brodelia

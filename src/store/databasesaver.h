#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

#include "common/messagebox.h"
#include "common/safefilewriter.h"
#include "recipetable.h"

namespace brodelia {

// Writes the bytes of a database file (EncodeDatabase) through a SafeFileWriter.
// Opening, the count, each record and closing are separate steps; a step that
// fails asks Abort, Retry or Ignore: Retry runs the same step again, Ignore
// skips it and goes on with the next, Abort ends the save with WriteFailed = 1
// and leaves the file as it was before the save. Ignore at the open step ends
// the save too: without a file no later step could write anything.
//
// A field that the table holds unchanged since the load is written as the
// bytes it was read from. The count the file is left with never promises more
// records than it holds whole, so a skipped record at the end of the file
// cannot make it unreadable. Where the file is written in place, the records
// go first and the count last, so that a save cut short keeps the old count.
//
// The last step is the close: Ignore there leaves the file as it was before
// the save and says so in a box. A retried close whose flush failed writes
// all the bytes again first. A failure after the new file has taken the old
// one's place (the folder's flush) is no failed save: the box says the file is
// saved but its folder could not be flushed, and the save counts as done.
class DatabaseSaver {
public:
    DatabaseSaver(MessageBox& box, SafeFileWriter& writer) : m_box(box), m_writer(writer) {}

    // `file` holds the count and then the records. Returns WriteFailed.
    // `beforeOpen`, when given, is the first part of the open step.
    qint16 save(const QByteArray& file, const QString& fileName,
                const std::function<bool()>& beforeOpen = {});

    // After save: the file under the name is the one this save wrote, and
    // whether it holds exactly the bytes it was given: no step was skipped
    // and the file was not written in place over a longer one.
    bool replacedFile() const { return m_replaced; }
    bool wroteEveryByte() const { return m_replaced && m_exact; }

private:
    enum class StepOutcome { Done, Skipped, Aborted };

    // The bytes a step writes, which the old file keeps when it is skipped.
    struct Span {
        qint64 from;
        qint64 to;
    };

    StepOutcome runStep(const std::function<bool()>& step, Span span = {0, 0});
    StepOutcome closeFile(const QByteArray& file);
    MessageAnswer askWriteError();
    bool writeRecords(const QByteArray& file, qint16 count);
    bool writeCount(qint16 count);
    qint16 wholeRecordsWritten() const;
    bool settleCount();
    qint16 abort();

    MessageBox& m_box;
    SafeFileWriter& m_writer;
    QString m_fileName;
    bool m_replaced = false;
    bool m_exact = true;
};

// Where record k (1 to 1000) starts in the file: after the two-byte count.
constexpr qint64 RecordFileOffset(int k) { return 2 + qint64(kRecordWidth) * (k - 1); }

// The most a database file holds: the count and all 1000 positions. A load
// reads no byte beyond, and a save keeps no old byte beyond.
constexpr qint64 kDatabaseBytes = RecordFileOffset(kTablePositions + 1);

}  // namespace brodelia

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
class DatabaseSaver {
public:
    DatabaseSaver(MessageBox& box, SafeFileWriter& writer) : m_box(box), m_writer(writer) {}

    // `file` holds the count and then the records. Returns WriteFailed.
    // `beforeOpen`, when given, is the first part of the open step.
    qint16 save(const QByteArray& file, const QString& fileName,
                const std::function<bool()>& beforeOpen = {});

private:
    enum class StepOutcome { Done, Skipped, Aborted };

    StepOutcome runStep(const std::function<bool()>& step);
    bool writeRecords(const QByteArray& file, qint16 count);
    bool writeCount(qint16 count);
    qint16 wholeRecordsWritten() const;
    bool settleCount();
    qint16 abort();

    MessageBox& m_box;
    SafeFileWriter& m_writer;
    QString m_fileName;
};

// Where record k (1 to 1000) starts in the file: after the two-byte count.
constexpr qint64 RecordFileOffset(int k) { return 2 + qint64(kRecordWidth) * (k - 1); }

}  // namespace brodelia

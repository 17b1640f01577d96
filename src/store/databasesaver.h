#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "common/messagebox.h"
#include "rawfilewriter.h"
#include "recipetable.h"

namespace brodelia {

// Writes the count and records 1 to RecipeCount through a RawFileWriter, from
// the front of the file in one pass. Opening, the count, each record and
// closing are separate steps; a step that fails asks Abort, Retry or Ignore:
// Retry runs the same step again, Ignore skips it and goes on with the next,
// Abort closes the file and ends the save with WriteFailed = 1.
class DatabaseSaver {
public:
    DatabaseSaver(MessageBox& box, RawFileWriter& writer) : m_box(box), m_writer(writer) {}

    // Returns WriteFailed: 1 exactly when the user chose Abort, else 0.
    qint16 save(const RecipeStore& store, const QString& fileName);

private:
    enum class StepOutcome { Done, Skipped, Aborted };

    StepOutcome runStep(const QString& fileName, const std::function<bool()>& step);
    qint16 abort();

    MessageBox& m_box;
    RawFileWriter& m_writer;
};

// Where record k (1 to 1000) starts in the file: after the two-byte count.
constexpr qint64 RecordFileOffset(int k) { return 2 + qint64(kRecordWidth) * (k - 1); }

}  // namespace brodelia

#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "plaincp932.h"
#include "recordingmessagebox.h"
#include "store/recipetable.h"

namespace brodelia::fuzz {

// What loading one file came to.
struct LoadVerdict {
    bool loaded = false;  // with an empty table, the loader took the file (it showed no box)
    QString violation;    // the first broken promise of the load; empty when it was sound
};

// Writes a database file and loads it with LoadDatabase, checking each outcome
// against the file format on its own terms. A file that holds a non-negative
// count and at least that many whole records, with room for them in the table,
// must come back as exactly those records after the recipes already loaded,
// without a box, and saving them unchanged must write their very bytes again. Any other file must
// give exactly the read-error box and leave RecipeCount as it was. Either way CurrentIndex and the
// recipes already loaded stay as they were, and the file is closed again.
class LoadChecker {
public:
    // Recipes already in the table when a load starts: 0 as at the program's
    // start, and 999, which leaves room for one record, so that even a small
    // file reaches the end of the table.
    static constexpr std::array<qint16, 2> kStartCounts = {0, 999};

    LoadChecker();

    // Writes `bytes` to `fileName`, then loads it once for every start count.
    LoadVerdict check(const QString& fileName, const QByteArray& bytes);

private:
    QString checkLoad(const QString& fileName, const QByteArray& bytes, qint16 startCount);
    QString checkLoaded(const QByteArray& bytes, qint16 startCount, qint16 count);
    QString checkRefused(const QString& fileName, qint16 startCount) const;
    QString checkSavedBack(const QString& fileName, const QByteArray& bytes, qint16 count);
    QString recordMismatch(const char* recordBytes, int position);

    RecipeStore m_store;
    RecipeRecord m_lastKept;  // put at the last position already in use before each load
    RecordingMessageBox m_box;
    PlainCp932Decoder m_plain;
};

}  // namespace brodelia::fuzz

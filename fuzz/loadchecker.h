#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "plaincp932.h"
#include "store/databasefile.h"
#include "store/recipetable.h"

namespace brodelia::fuzz {

// What loading one file came to.
struct LoadVerdict {
    bool loaded = false;  // with an empty table, the reader took the file
    QString violation;    // the first broken promise of the load; empty when it was sound
};

// Decodes the bytes of a database file with DecodeDatabase, checking each
// outcome against the file format on its own terms. A file that holds a
// non-negative count and at least that many whole records, with room for them
// in the table, must come back as exactly those records after the recipes
// already loaded, and encoding them unchanged must give their very bytes again.
// Any other file must be refused with an error, recipeCount as it was. Either
// way currentIndex and the recipes already loaded stay as they were.
class LoadChecker {
public:
    // Recipes already in the table when a load starts: 0 as at the program's
    // start, and 999, which leaves room for one record, so that even a small
    // file reaches the end of the table.
    static constexpr std::array<qint16, 2> kStartCounts = {0, 999};

    LoadChecker();

    // Decodes `bytes` once for every start count.
    LoadVerdict check(const QByteArray& bytes);

private:
    QString checkLoad(const QByteArray& bytes, qint16 startCount);
    QString checkLoaded(const QByteArray& bytes, qint16 startCount, qint16 count);
    QString checkRefused(qint16 startCount) const;
    QString checkSavedBack(const QByteArray& bytes, qint16 count) const;
    QString recordMismatch(const char* recordBytes, int position);

    RecipeStore m_store;
    RecipeRecord m_lastKept;  // put at the last position already in use before each load
    DatabaseError m_error = DatabaseError::None;
    PlainCp932Decoder m_plain;
};

}  // namespace brodelia::fuzz

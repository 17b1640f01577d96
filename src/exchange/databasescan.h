#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "store/recipefield.h"
#include "store/recipetable.h"

namespace brodelia {

// A field holding bytes that are not code page 932.
struct ForeignField {
    int record = 0;  // 1 for the first record of the file
    RecipeField field = RecipeField::Name;
    int bytes = 0;  // how many
};

// What a database file holds, read byte by byte without loading it: what
// `brodelia check` reports and `brodelia salvage` keeps.
struct DatabaseScan {
    enum class Access { Read, Missing, NotRegularFile, Unreadable };

    Access access = Access::Missing;
    QString error;    // the system's words when the file could not be read
    qint64 size = 0;  // bytes in the file
    bool hasCount = false;
    qint16 count = 0;
    qint64 wholeRecords = 0;  // complete records after the count, whatever it says
    // The records the scan looked at: those the window loads, or for a file it
    // refuses the whole records present up to the table's 1000; their bytes
    // follow the two count bytes in `bytes`.
    int examinedRecords = 0;
    QByteArray bytes;
    QList<ForeignField> foreign;

    // The window loads the file as it is.
    bool loadable() const;
    // Bytes after the records the count gives (a loadable file), or after the
    // whole records (a file the window refuses): a record cut short or bytes
    // left from an earlier, longer file.
    qint64 trailingBytes() const;
    // The bytes of record k, 1 to examinedRecords.
    const char* record(int k) const;
};

// Reads the file's count and up to the table's 1000 records.
DatabaseScan ScanDatabase(const QString& fileName);

// The examined records of a scan as a load gives them: the text the window
// shows, and the file's bytes, which a save writes back for every record
// nobody changed.
std::unique_ptr<RecipeStore> LoadedStore(const DatabaseScan& scan);

}  // namespace brodelia

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>

#include "reciperecord.h"

namespace brodelia {

inline constexpr int kTablePositions = 1000;

// Where the record at a position came from: record `fileRecord` (1 on) of the
// database file as loaded, 0 for none, and which of its fields were stored
// anew since. A loaded record is written back as the bytes it was read from,
// but for the fields stored anew: only those are encoded again, so a field
// nobody edited keeps its very bytes, whatever code page 932 form they are.
struct RecordOrigin {
    qint16 fileRecord = 0;
    quint16 storedFields = 0;

    bool stored(RecipeField field) const { return storedFields & fieldBit(field); }
    static constexpr quint16 fieldBit(RecipeField field) {
        return quint16(1u << static_cast<int>(field));
    }
};

// The 1000 positions of the recipe collection, numbered 1 to 1000, allocated
// once and never resized. Position 0 never holds a recipe. The positions come
// from calloc: a block this large is mapped as fresh zero pages, which is a new
// record's NUL characters without writing 4.5 MB, so the memory of a position
// is taken only when a recipe is stored there.
class RecipeTable {
public:
    RecipeTable();

    // Exactly the field's width, trailing spaces included.
    QString readField(int position, RecipeField field) const;
    QStringView fieldView(int position, RecipeField field) const;

    // The fixed-width rule: cut to the width or padded with spaces. Storing
    // the text a field already holds changes nothing.
    void storeField(int position, RecipeField field, QStringView text);

    // Copies the whole record, Reserved included; the source is unchanged.
    void copyRecord(int from, int to);
    // The record at `position` of another table, with where it came from.
    void copyRecordFrom(const RecipeTable& other, int position);

    const RecipeRecord& record(int position) const;

    // The record at `position`, to be filled from record `fileRecord` (1 on)
    // of the database file as loaded.
    RecipeRecord& recordToLoad(int position, int fileRecord);
    // Forgets where every record came from, after a load that failed.
    void forgetLoadedRecords();

    // The record of the loaded file that `position` holds, and which of its
    // fields were stored anew since the load.
    RecordOrigin origin(int position) const { return m_origins[position - 1]; }

private:
    RecipeRecord& mutableRecord(int position);

    struct FreeRecords {
        void operator()(RecipeRecord* records) const;
    };
    std::unique_ptr<RecipeRecord[], FreeRecords> m_records;
    std::unique_ptr<RecordOrigin[]> m_origins;
};

// The collection as the main window holds it: the table, how many positions
// are in use (1 to recipeCount, without gaps), and the recipe shown (0: none);
// and the database file as it was read (its count and records, record k at
// RecordFileOffset(k)), so that a field nobody changed is saved byte for byte,
// whatever its bytes are.
struct RecipeStore {
    RecipeTable table;
    qint16 recipeCount = 0;
    qint16 currentIndex = 0;
    QByteArray loadedFile;
};

}  // namespace brodelia

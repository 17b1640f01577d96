#include "loadchecker.h"

#include <QtEndian>
#include <optional>

#include "store/databasefile.h"

namespace brodelia::fuzz {

namespace {

// The file format as written down for it, independently of the program's own
// constants: a signed 16-bit count, then records of 2276 bytes back to back, and
// room for 1000 recipes in the table.
constexpr qsizetype kCountBytes = 2;
constexpr qsizetype kRecordBytes = 2276;
constexpr int kTableRoom = 1000;

// The fields of a record in record order, with their offsets from the start of
// the record and their sizes in bytes (each also the field's width in characters).
struct FileField {
    RecipeField field;
    const char* name;
    int offset;
    int size;
};
constexpr std::array<FileField, 9> kRecordLayout = {{
    {RecipeField::Name, "Name", 0, 40},
    {RecipeField::Genre, "Genre", 40, 20},
    {RecipeField::Calories, "Calories", 60, 4},
    {RecipeField::ExchangeUnits, "ExchangeUnits", 64, 4},
    {RecipeField::Salt, "Salt", 68, 4},
    {RecipeField::Reserved, "Reserved", 72, 4},
    {RecipeField::Ingredients, "Ingredients", 76, 400},
    {RecipeField::Method, "Method", 476, 1600},
    {RecipeField::Memo, "Memo", 2076, 200},
}};

// The number of records a load must take from `bytes`, or nothing when the file
// must be refused: no whole count, a negative count, fewer whole records than the
// count, or more records than the table has room for after `startCount`.
std::optional<qint16> SoundCount(const QByteArray& bytes, qint16 startCount) {
    if (bytes.size() < kCountBytes) return std::nullopt;
    const qint16 count = qFromLittleEndian<qint16>(bytes.constData());
    if (count < 0 || startCount + count > kTableRoom) return std::nullopt;
    if (bytes.size() < kCountBytes + qsizetype(count) * kRecordBytes) return std::nullopt;
    return count;
}

bool SameRecord(const RecipeRecord& a, const RecipeRecord& b) {
    for (const FileField& layout : kRecordLayout) {
        if (a.field(layout.field) != b.field(layout.field)) return false;
    }
    return true;
}

}  // namespace

LoadChecker::LoadChecker() {
    for (const FileField& layout : kRecordLayout) {
        m_lastKept.setField(layout.field, QStringLiteral("読み込み済みのレシピ "));
    }
}

LoadVerdict LoadChecker::check(const QByteArray& bytes) {
    LoadVerdict verdict;
    for (qint16 startCount : kStartCounts) {
        const QString violation = checkLoad(bytes, startCount);
        if (startCount == 0) verdict.loaded = m_error == DatabaseError::None;
        if (!violation.isEmpty()) {
            verdict.violation =
                QStringLiteral("with %1 recipes already loaded, ").arg(startCount) + violation;
            break;
        }
    }
    return verdict;
}

QString LoadChecker::checkLoad(const QByteArray& bytes, qint16 startCount) {
    m_store.recipeCount = startCount;
    m_store.currentIndex = startCount;
    if (startCount > 0) {
        for (const FileField& layout : kRecordLayout)
            m_store.table.storeField(startCount, layout.field, m_lastKept.field(layout.field));
    }

    m_error = DecodeDatabase(m_store, bytes);

    const std::optional<qint16> count = SoundCount(bytes, startCount);
    const QString outcome =
        count ? checkLoaded(bytes, startCount, *count) : checkRefused(startCount);
    if (!outcome.isEmpty()) return outcome;
    if (count && startCount == 0) {
        const QString resaved = checkSavedBack(bytes, *count);
        if (!resaved.isEmpty()) return resaved;
    }
    if (m_store.currentIndex != startCount) {
        return QStringLiteral("currentIndex moved from %1 to %2")
            .arg(startCount)
            .arg(m_store.currentIndex);
    }
    if (startCount > 0 && !SameRecord(m_store.table.record(startCount), m_lastKept)) {
        return QStringLiteral("the recipe at position %1 was overwritten").arg(startCount);
    }
    return {};
}

QString LoadChecker::checkLoaded(const QByteArray& bytes, qint16 startCount, qint16 count) {
    if (m_error != DatabaseError::None) {
        return QStringLiteral("a file of %1 whole records was refused with error %2")
            .arg(count)
            .arg(int(m_error));
    }
    if (m_store.recipeCount != startCount + count) {
        return QStringLiteral("recipeCount is %1 after loading %2 records")
            .arg(m_store.recipeCount)
            .arg(count);
    }
    for (int k = 1; k <= count; ++k) {
        const char* recordBytes = bytes.constData() + kCountBytes + qsizetype(k - 1) * kRecordBytes;
        const QString mismatch = recordMismatch(recordBytes, startCount + k);
        if (!mismatch.isEmpty()) return QStringLiteral("record %1: ").arg(k) + mismatch;
    }
    return {};
}

QString LoadChecker::checkRefused(qint16 startCount) const {
    if (m_error == DatabaseError::None) return QStringLiteral("a file that cannot load was taken");
    if (m_store.recipeCount != startCount) {
        return QStringLiteral("a refused file moved recipeCount to %1").arg(m_store.recipeCount);
    }
    return {};
}

// Writing the records just loaded, none of them changed, must give back the
// count and the very bytes of every record, whatever those bytes are.
QString LoadChecker::checkSavedBack(const QByteArray& bytes, qint16 count) const {
    const QByteArray expected = bytes.left(kCountBytes + qsizetype(count) * kRecordBytes);
    const QByteArray actual = EncodeDatabase(m_store);
    if (actual == expected) return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return QStringLiteral("the written bytes differ from the loaded ones at byte %1").arg(at);
}

// Each field must hold its bytes as iconv decodes them, padded with spaces to
// its width in characters.
QString LoadChecker::recordMismatch(const char* recordBytes, int position) {
    for (const FileField& layout : kRecordLayout) {
        const QString expected =
            m_plain.decode(QByteArrayView(recordBytes + layout.offset, layout.size))
                .leftJustified(layout.size, u' ');
        const QStringView actual = m_store.table.fieldView(position, layout.field);
        if (actual != expected) {
            return QStringLiteral("%1 reads '%2' instead of '%3'")
                .arg(QLatin1String(layout.name), actual.toString(), expected);
        }
    }
    return {};
}

}  // namespace brodelia::fuzz

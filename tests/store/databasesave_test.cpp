/*
 * Checks the bytes that SaveDatabase writes: a two-byte count followed by fixed-size records whose
 * text is in code page 932. A store is filled with storeField, loaded from a prepared file or left
 * empty, then saved through SaveCleanly, and the result is compared byte by byte or loaded again
 * through LoadCleanly. The store keeps recipeCount apart from its table, and that count decides
 * how many records are saved. The work directory must be created first in a test, because saving,
 * loading and reading back all use the same relative file name.
 */
#include <gtest/gtest.h>

#include <QString>

#include "casename.h"
#include "databasebytes.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::FieldBytes;
using test::RecordBytes;

const QString kDatabase = QStringLiteral("brodelia.dat");

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

QString Spaces(int n) { return QString(n, u' '); }

QString Repeated(char16_t c, int n) { return QString(n, QChar(c)); }

// Saves the store to kDatabase without any failure and returns the file.
QByteArray SaveCleanly(const test::TempWorkDir& dir, const RecipeStore& store) {
    test::ScriptedMessageBox box;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // After a failure the file is still read and returned.
    EXPECT_EQ(SaveDatabase(store, kDatabase, box), 0);
    EXPECT_TRUE(box.shown().empty());
    return dir.read(kDatabase);
}

// Fails the test if loading shows a box. The outcome that LoadDatabase returns is not compared
// here.
void LoadCleanly(RecipeStore& store) {
    test::ScriptedMessageBox box;
    LoadDatabase(store, kDatabase, box);
    EXPECT_TRUE(box.shown().empty());
}

struct FieldBytesCase {
    const char* what;
    RecipeField field;
    // May be shorter or longer than the field; the expected bytes fill the whole field width
    // either way.
    QString text;
    QByteArray bytes;  // the field in the file, as Windows code page 932 gives it
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldBytesCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FieldBytesCase& c, std::ostream* out) { *out << c.what; }

class SavedFieldTest : public ::testing::TestWithParam<FieldBytesCase> {};

TEST_P(SavedFieldTest, WritesTheFirstWidthBytesOfCodePage932) {
    const FieldBytesCase& c = GetParam();
    test::TempWorkDir dir;
    RecipeStore store;
    store.table.storeField(1, c.field, c.text);
    // The save goes by this count, so without it the stored field would not reach the file.
    store.recipeCount = 1;

    const QByteArray file = SaveCleanly(dir, store);

    // Compared as hex text so that a mismatch can be read in the test output.
    EXPECT_EQ(FieldBytes(file, 1, c.field).toHex(' ').toStdString(),
              c.bytes.toHex(' ').toStdString())
        << c.what;
}

// Widths count bytes in the file. Ten 肉 take 20 of the 40 bytes of a Name and spaces fill the
// rest. After 39 letters the cut at 40 falls between the two bytes of 肉, and the lone first byte
// becomes a space. Replacement comes before the cut: one question mark and nine 肉 make 19 bytes,
// so byte 20 of a Genre would again be half a character. Twenty surrogate pairs are 40 UTF-16
// units, of which Genre keeps 20, hence ten question marks and ten spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFieldTest,
    ::testing::Values(
        FieldBytesCase{"digits one byte each", RecipeField::Calories, u"350"_qs, "350 "},
        FieldBytesCase{"units as typed", RecipeField::ExchangeUnits, u"4.4"_qs, "4.4 "},
        FieldBytesCase{"full-width digits two bytes each", RecipeField::Salt,
                       QString::fromUtf16(u"１２"), Hex("82508251")},
        FieldBytesCase{"ten full-width characters keep 20 spaces", RecipeField::Name,
                       Repeated(u'肉', 10), Hex("93f7").repeated(10) + QByteArray(20, ' ')},
        FieldBytesCase{"25 full-width characters keep 20", RecipeField::Name, Repeated(u'肉', 25),
                       Hex("93f7").repeated(20)},
        FieldBytesCase{"a split character becomes a space", RecipeField::Name,
                       QString(39, u'a') + QChar(u'肉'), QByteArray(39, 'a') + ' '},
        FieldBytesCase{"split after odd full-width run", RecipeField::Genre,
                       QString::fromUtf16(u"a") + Repeated(u'卵', 10),
                       "a" + Hex("9791").repeated(9) + ' '},
        FieldBytesCase{"half-width katakana one byte each", RecipeField::Name,
                       Repeated(u'\uFF76', 40), Hex("b6").repeated(40)},
        FieldBytesCase{"tricky characters as Windows writes them", RecipeField::Name,
                       QString::fromUtf16(u"\uFF5E\u301C\u2212\uFF76\uFF9E\u2460\u2016肉じゃが"),
                       Hex("8160"
                           "8160"
                           "817c"
                           "b6de"
                           "8740"
                           "8161"
                           "93f782b682e182aa") +
                           QByteArray(20, ' ')},
        FieldBytesCase{"line breaks as CR LF", RecipeField::Memo,
                       QString::fromUtf16(u"一行目\r\n二行目"),
                       Hex("88ea8d7396da0d0a93f18d7396da") + QByteArray(186, ' ')},
        FieldBytesCase{"not in code page 932", RecipeField::Genre, QString::fromUtf16(u"A\u20ACB"),
                       "A?B" + QByteArray(17, ' ')},
        FieldBytesCase{"a surrogate pair is one question mark", RecipeField::Genre,
                       QString::fromUtf16(u"a\U0001F600b"), "a?b" + QByteArray(17, ' ')},
        FieldBytesCase{"a question mark moves the cut into a character", RecipeField::Genre,
                       QChar(u'\u20AC') + Repeated(u'肉', 19), "?" + Hex("93f7").repeated(9) + ' '},
        FieldBytesCase{"a whole field not in code page 932", RecipeField::Genre,
                       Repeated(u'\u20AC', 20), QByteArray(20, '?')},
        FieldBytesCase{"surrogate pairs filling the field", RecipeField::Genre,
                       QString::fromUtf16(u"\U0001F600").repeated(20),
                       QByteArray(10, '?') + QByteArray(10, ' ')}),
    test::NameByWhat());

TEST(SaveDatabaseTest, WritesCountAndRecordsInPositionOrder) {
    test::TempWorkDir dir;
    RecipeStore store;
    store.table.storeField(1, RecipeField::Name, u"one");
    store.table.storeField(2, RecipeField::Name, u"two");
    store.table.storeField(3, RecipeField::Name, u"not saved");
    // One less than the positions filled, so record 3 must stay out of the file; the size check
    // below proves it.
    store.recipeCount = 2;

    const QByteArray file = SaveCleanly(dir, store);

    ASSERT_EQ(file.size(), 2 + 2 * test::kRecordBytes);
    // The count is little-endian: 2 is written as 02 00.
    EXPECT_EQ(file.left(2), Hex("0200"));
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Name), QByteArray("one").leftJustified(40));
    EXPECT_EQ(FieldBytes(file, 2, RecipeField::Name), QByteArray("two").leftJustified(40));
    // Fields that were never stored come out as zero bytes, not as the spaces that pad stored
    // text.
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Reserved), QByteArray(4, '\0'));
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Genre), QByteArray(20, '\0'));
}

TEST(SaveDatabaseTest, EmptyTableOverALongerFileRewritesOnlyTheCount) {
    test::TempWorkDir dir;
    const QByteArray old = DatabaseBytes(
        2, {RecordBytes({{RecipeField::Name, "a"}}), RecordBytes({{RecipeField::Name, "b"}})});
    dir.write(kDatabase, old);
    // A new store has a recipeCount of 0, so there are no records to write.
    RecipeStore store;

    const QByteArray file = SaveCleanly(dir, store);

    EXPECT_EQ(file.size(), old.size());
    EXPECT_EQ(file.left(2), Hex("0000"));
    // The old records stay behind the new count. Loading goes by the count, so none of them comes
    // back.
    EXPECT_EQ(file.mid(2), old.mid(2));

    RecipeStore reloaded;
    LoadCleanly(reloaded);
    EXPECT_EQ(reloaded.recipeCount, 0);
}

TEST(SaveDatabaseTest, SavingOneRecordFewerLeavesTheOldLastRecordBehind) {
    test::TempWorkDir dir;
    const QByteArray oldLast = RecordBytes({{RecipeField::Name, "old last"}});
    dir.write(kDatabase, DatabaseBytes(3, {RecordBytes(), RecordBytes(), oldLast}));
    RecipeStore store;
    store.table.storeField(1, RecipeField::Name, u"kept 1");
    store.table.storeField(2, RecipeField::Name, u"kept 2");
    store.recipeCount = 2;

    const QByteArray file = SaveCleanly(dir, store);

    // A save does not shorten a longer file: two records go over the first two of three, and the
    // third keeps its old bytes.
    EXPECT_EQ(file.size(), 2 + 3 * test::kRecordBytes);
    EXPECT_EQ(file.right(test::kRecordBytes), oldLast);
    RecipeStore reloaded;
    LoadCleanly(reloaded);
    EXPECT_EQ(reloaded.recipeCount, 2);
    EXPECT_EQ(reloaded.table.readField(2, RecipeField::Name), u"kept 2"_qs + Spaces(34));
}

TEST(SaveDatabaseTest, TextBeyondTheByteBudgetIsLostOnTheWayThroughTheFile) {
    test::TempWorkDir dir;
    RecipeStore store;
    // 25 characters fit a Name in memory, which holds 40, but they need 50 bytes and the file has
    // 40.
    store.table.storeField(1, RecipeField::Name, Repeated(u'肉', 25));
    store.table.storeField(2, RecipeField::Name, QString(39, u'a') + QChar(u'肉'));
    store.table.storeField(3, RecipeField::Method, Repeated(u'糖', 1600));
    store.recipeCount = 3;
    SaveCleanly(dir, store);

    RecipeStore reloaded;
    LoadCleanly(reloaded);

    // Loading fills the field up to 40 characters again: 40 bytes give 20 characters, so 20 spaces
    // follow.
    EXPECT_EQ(reloaded.table.readField(1, RecipeField::Name), Repeated(u'肉', 20) + Spaces(20));
    EXPECT_EQ(reloaded.table.readField(2, RecipeField::Name), QString(39, u'a') + u' ');
    // 1600 characters would need 3200 bytes; the 1600 bytes of the field bring back half of them.
    EXPECT_EQ(reloaded.table.readField(3, RecipeField::Method), Repeated(u'糖', 800) + Spaces(800));
}

TEST(SaveDatabaseTest, LoadThenSaveGivesBackTheSameBytes) {
    test::TempWorkDir dir;
    // The first Reserved value is given with its length of 4, because its zero bytes would
    // otherwise end the string early. It checks that this field passes through load and save
    // unchanged.
    const QList<QByteArray> records = {
        RecordBytes({{RecipeField::Name, Hex("93f782b682e182aa")},
                     {RecipeField::Genre, Hex("8160b6de8740")},
                     {RecipeField::Calories, "320"},
                     {RecipeField::Reserved, QByteArray("\x01\x00Z\x00", 4)},
                     {RecipeField::Ingredients, Hex("979182518cc20d0a8dbb939c")},
                     {RecipeField::Method, Hex("91e582b382b6") + "\r\n\r\n" + Hex("93f1")},
                     {RecipeField::Memo, "  memo\r\n"}}),
        RecordBytes({{RecipeField::Name, "  two"}, {RecipeField::Reserved, "abcd"}}),
    };
    const QByteArray original = DatabaseBytes(2, records);
    // The extra bytes lie beyond the two counted records, so they must not show up in the saved
    // file.
    dir.write(kDatabase, original + "tail");
    RecipeStore store;
    LoadCleanly(store);
    // Emptied so that every byte compared below comes from the store and not from the file that
    // was loaded.
    dir.write(kDatabase, QByteArray());

    const QByteArray file = SaveCleanly(dir, store);

    EXPECT_EQ(file.toHex(' ').toStdString(), original.toHex(' ').toStdString());
    // Seven characters: three, then CR and LF, then two. A line break stays two characters in
    // memory.
    EXPECT_EQ(store.table.readField(1, RecipeField::Ingredients).left(7),
              QString::fromUtf16(u"卵２個\r\n砂糖"));
}

TEST(SaveDatabaseTest, LeavesNoFileOpen) {
    test::TempWorkDir dir;
    RecipeStore store;
    store.recipeCount = 1;
    // Counted after the work directory exists, so anything that it holds open is in both counts.
    const int before = test::OpenDescriptorCount();

    SaveCleanly(dir, store);

    EXPECT_EQ(test::OpenDescriptorCount(), before);
}

}  // namespace
}  // namespace brodelia

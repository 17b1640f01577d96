/*
 * Checks how a database file gets into a RecipeStore and what happens when it cannot. The
 * LoadDatabaseTest cases write a file into a temporary working folder, call LoadDatabase with a
 * scripted message box, then look at the store and at the boxes shown. The decode and encode tests
 * work on bytes alone. Throughout, a load either takes all the counted records, placing them after
 * the recipes already there, or leaves the recipe count unchanged and reports an error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "casename.h"
#include "databasebytes.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;

// A relative name, so a test creates its TempWorkDir before it loads: the load and the test have
// to mean the same folder.
const QString kDatabase = QStringLiteral("brodelia.dat");

// Only the name is given; RecordBytes fills the other fields with spaces and Reserved with zero
// bytes.
QByteArray NamedRecord(const QByteArray& name) { return RecordBytes({{RecipeField::Name, name}}); }

// Numbers start at 1 like the table's positions, so loading into an empty store puts "recipe k" at
// position k.
QList<QByteArray> NumberedRecords(int n) {
    QList<QByteArray> records;
    for (int k = 1; k <= n; ++k) records.append(NamedRecord("recipe " + QByteArray::number(k)));
    return records;
}

// Fields read back at full width. "recipe 1" has 8 characters, so 32 spaces follow it.
QString PaddedName(const QString& name) { return name.leftJustified(40, u' '); }

// The ASSERT guards the call to front() on an empty list. It leaves only this helper, so the
// caller's later checks still run.
void ExpectOneReadErrorBox(const test::ScriptedMessageBox& box, const QString& fileName) {
    ASSERT_EQ(box.shown().size(), 1u);
    const test::MessageRecord& shown = box.shown().front();
    EXPECT_EQ(shown.prompt, u"brodelia File '"_qs + fileName + u"' cannot read."_qs);
    EXPECT_EQ(shown.title, u"Read ERROR"_qs);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(shown.icon, MessageIcon::None);
}

// The record after the count is there on purpose: a loader going by the file's size instead of its
// count would take it in.
TEST(LoadDatabaseTest, CountZeroLoadsNothingAndShowsNoBox) {
    test::TempWorkDir dir;
    dir.write(kDatabase, DatabaseBytes(0, {NamedRecord("left from a longer file")}));
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_EQ(store.recipeCount, 0);
    EXPECT_TRUE(box.shown().empty());
}

// 1000 is the last position of the table. Checking the first and the last record shows both the
// order and that the upper limit is included.
TEST(LoadDatabaseTest, FullFileFillsEveryPositionInFileOrder) {
    test::TempWorkDir dir;
    dir.write(kDatabase, DatabaseBytes(1000, NumberedRecords(1000)));
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(store.recipeCount, 1000);
    EXPECT_EQ(store.currentIndex, 0);
    EXPECT_EQ(store.table.readField(1, RecipeField::Name), PaddedName(u"recipe 1"_qs));
    EXPECT_EQ(store.table.readField(1000, RecipeField::Name), PaddedName(u"recipe 1000"_qs));
}

// A whole spare record and three loose bytes follow the one counted record; neither is an error.
TEST(LoadDatabaseTest, BytesAfterTheCountedRecordsAreNotRead) {
    test::TempWorkDir dir;
    dir.write(kDatabase, DatabaseBytes(1, {NamedRecord("kept"), NamedRecord("old tail")}) + "xyz");
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(store.recipeCount, 1);
    EXPECT_EQ(store.table.readField(1, RecipeField::Name), PaddedName(u"kept"_qs));
}

TEST(LoadDatabaseTest, AppendsAfterTheRecipesAlreadyInTheTable) {
    test::TempWorkDir dir;
    dir.write(kDatabase, DatabaseBytes(2, NumberedRecords(2)));
    RecipeStore store;
    // Position 1 is filled and counted by hand, as if one recipe had been loaded before. The two
    // records of the file then go to positions 2 and 3.
    store.table.storeField(1, RecipeField::Name, u"first");
    store.recipeCount = 1;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_EQ(store.recipeCount, 3);
    EXPECT_EQ(store.table.readField(1, RecipeField::Name), PaddedName(u"first"_qs));
    EXPECT_EQ(store.table.readField(3, RecipeField::Name), PaddedName(u"recipe 2"_qs));
}

struct BadFileCase {
    const char* what;
    QByteArray bytes;
};

// Lets GoogleTest print the case's words instead of the raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.what; }

class UnreadableFileTest : public ::testing::TestWithParam<BadFileCase> {};

// The store starts empty, so a count of 0 afterwards means that no part of the file was taken,
// even where its first records are complete.
TEST_P(UnreadableFileTest, ShowsTheReadErrorBoxAndKeepsRecipeCount) {
    test::TempWorkDir dir;
    dir.write(kDatabase, GetParam().bytes);
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    ExpectOneReadErrorBox(box, kDatabase);
    EXPECT_EQ(store.recipeCount, 0) << GetParam().what;
}

// The cases cover counts outside 0 to 1000, files too short for the count itself, and files too
// short for their records. The last one lacks a single byte: 2 + 2 * 2276 = 4554 are needed and
// 4553 are there.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFileTest,
    ::testing::Values(
        BadFileCase{"count beyond the last position", DatabaseBytes(1001, NumberedRecords(1001))},
        BadFileCase{"count of minus one", DatabaseBytes(-1, NumberedRecords(1))},
        BadFileCase{"most negative count", DatabaseBytes(-32768)},
        BadFileCase{"empty file", QByteArray()}, BadFileCase{"half a count", QByteArray(1, '\x01')},
        BadFileCase{"fewer records than counted", DatabaseBytes(3, NumberedRecords(2))},
        BadFileCase{"last record cut short", DatabaseBytes(2, NumberedRecords(2)).chopped(1)}),
    test::NameByWhat());

// Nothing is written into the folder. A missing file is reported like an unreadable one, with the
// name exactly as the caller gave it.
TEST(LoadDatabaseTest, MissingFileShowsTheBoxWithTheNameAsPassed) {
    test::TempWorkDir dir;
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    ExpectOneReadErrorBox(box, kDatabase);
    EXPECT_EQ(store.recipeCount, 0);
}

TEST(LoadDatabaseTest, DirectoryInPlaceOfTheFileCannotBeRead) {
    test::TempWorkDir dir;
    // The name exists but belongs to a folder, so a check for existence alone would not be enough
    // to refuse it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kDatabase));
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    ExpectOneReadErrorBox(box, kDatabase);
    EXPECT_EQ(store.recipeCount, 0);
}

// 999 + 2 = 1001 is one more than the table holds. The first record would still fit at position
// 1000, but the load is refused as a whole and the count stays at 999.
TEST(LoadDatabaseTest, CountThatOverrunsTheRoomLeftFailsAsAWhole) {
    test::TempWorkDir dir;
    dir.write(kDatabase, DatabaseBytes(2, NumberedRecords(2)));
    RecipeStore store;
    store.table.storeField(999, RecipeField::Name, u"still here");
    store.recipeCount = 999;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    ExpectOneReadErrorBox(box, kDatabase);
    EXPECT_EQ(store.recipeCount, 999);
    EXPECT_EQ(store.table.readField(999, RecipeField::Name), PaddedName(u"still here"_qs));
}

// Loaded or refused, the file is closed again.
TEST(LoadDatabaseTest, LeavesNoFileOpen) {
    test::TempWorkDir dir;
    // Taken before the first load as the baseline, since the test process has descriptors of its
    // own open.
    const int before = test::OpenDescriptorCount();
    // The first file loads; the second is one byte, half a count, and is refused. Both ways out of
    // the load are covered.
    for (const QByteArray& bytes : {DatabaseBytes(2, NumberedRecords(2)), QByteArray("\x05")}) {
        dir.write(kDatabase, bytes);
        RecipeStore store;
        test::ScriptedMessageBox box;
        LoadDatabase(store, kDatabase, box);
        EXPECT_EQ(test::OpenDescriptorCount(), before) << bytes.size() << " bytes";
    }
}

// The reader's verdict on bytes alone, with no file and no box.
TEST(DecodeDatabaseTest, GivesWhyTheBytesCannotBeRead) {
    const struct {
        const char* what;
        QByteArray bytes;
        // Recipes already in the store, which decide how much room is left: with 999 there is room
        // for one more.
        qint16 recipesBefore;
        DatabaseError error;
    } cases[] = {
        {"no bytes", QByteArray(), 0, DatabaseError::NoCount},
        {"half a count", QByteArray("\x01"), 0, DatabaseError::NoCount},
        {"count -1", QByteArray("\xff\xff"), 0, DatabaseError::NegativeCount},
        {"count 2, one record", DatabaseBytes(2, NumberedRecords(1)), 0, DatabaseError::Truncated},
        {"count 2, room for 1", DatabaseBytes(2, NumberedRecords(2)), 999,
         DatabaseError::TableFull},
        {"count 0", DatabaseBytes(0), 0, DatabaseError::None},
        {"count 2, two records", DatabaseBytes(2, NumberedRecords(2)), 0, DatabaseError::None},
    };
    for (const auto& c : cases) {
        RecipeStore store;
        // Setting the count alone is enough here, because the room is reckoned from it and not
        // from what the positions contain.
        store.recipeCount = c.recipesBefore;
        EXPECT_EQ(DecodeDatabase(store, c.bytes), c.error) << c.what;
    }
}

// A refused file decodes nothing, not even into positions nobody uses yet.
TEST(DecodeDatabaseTest, ARefusedFileLeavesTheTableAsItWas) {
    RecipeStore store;
    // The count says 3 and two complete records follow, so a decoder that stored records as it
    // went would have filled positions 1 and 2 before finding the end.
    EXPECT_EQ(DecodeDatabase(store, DatabaseBytes(3, NumberedRecords(2))),
              DatabaseError::Truncated);
    EXPECT_EQ(store.recipeCount, 0);
    // Compares with a fresh store, so the test need not know what an unused position reads as.
    EXPECT_EQ(store.table.readField(1, RecipeField::Name),
              RecipeStore().table.readField(1, RecipeField::Name));
}

// Unchanged records go back as the bytes they were read from, after the count.
TEST(EncodeDatabaseTest, GivesBackTheBytesOfAFileNobodyChanged) {
    const QByteArray file = DatabaseBytes(2, NumberedRecords(2));
    RecipeStore store;
    ASSERT_EQ(DecodeDatabase(store, file), DatabaseError::None);
    EXPECT_EQ(EncodeDatabase(store), file);
    // Lowering the count is enough to shorten the output: the encoder writes the new count and
    // stops after record 1, though position 2 still holds a recipe.
    store.recipeCount = 1;
    EXPECT_EQ(EncodeDatabase(store), DatabaseBytes(1, NumberedRecords(1)));
}

// A byte that cannot be decoded becomes the unit 0xDC00 plus the byte, so 0x81 reads as U+DC81 and
// 0xFF as U+DCFF. The space after 0x81 stays a character of its own. The name literal is split
// before B because B is a hex digit and would otherwise be read as part of the escape before it.
TEST(LoadDatabaseTest, BytesThatAreNotCodePage932BecomeEscapeUnits) {
    test::TempWorkDir dir;
    // 0x81 0x20: a lead byte followed by a byte that cannot trail it; 0xFF is
    // never code page 932; the Genre ends in a lone lead byte.
    const QByteArray broken = RecordBytes({{RecipeField::Name,
                                            "A\x81\x20"
                                            "B\xFF"},
                                           {RecipeField::Genre, QByteArray(19, 'g') + "\x82"}});
    // The good record behind the broken one shows that bad bytes do not shift what follows.
    dir.write(kDatabase, DatabaseBytes(2, {broken, NamedRecord("next")}));
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(store.recipeCount, 2);
    EXPECT_EQ(store.table.readField(1, RecipeField::Name),
              PaddedName(QString::fromUtf16(u"A\xDC81 B\xDCFF")));
    // 19 letters and one escape unit fill the 20 characters of Genre, so no padding follows.
    EXPECT_EQ(store.table.readField(1, RecipeField::Genre), QString(19, u'g') + QChar(0xDC82));
    EXPECT_EQ(store.table.readField(2, RecipeField::Name), PaddedName(u"next"_qs));
}

// Width is counted in characters after decoding. The name has 4 characters and 32 spaces in the
// file, 36 characters in all, and reads back with 36 spaces to make 40.
TEST(LoadDatabaseTest, FieldsArePaddedToTheirWidthInCharacters) {
    test::TempWorkDir dir;
    // Four full-width characters take 8 of the 40 bytes of Name; the rest are spaces.
    const QByteArray name = QByteArray::fromHex("93f782b682e182aa") + QByteArray(32, ' ');
    dir.write(
        kDatabase,
        DatabaseBytes(1, {RecordBytes({{RecipeField::Name, name},
                                       {RecipeField::Reserved, QByteArray("\x01\x00Z\x00", 4)}})}));
    RecipeStore store;
    test::ScriptedMessageBox box;

    LoadDatabase(store, kDatabase, box);

    EXPECT_EQ(store.table.readField(1, RecipeField::Name),
              PaddedName(QString::fromUtf16(u"肉じゃが")));
    // The length 4 is given because the text contains zero characters, which would otherwise end
    // it early. Reserved comes back with those zeros in place, not turned into spaces.
    EXPECT_EQ(store.table.readField(1, RecipeField::Reserved), QString::fromUtf16(u"\x01\0Z\0", 4));
}

}  // namespace
}  // namespace brodelia

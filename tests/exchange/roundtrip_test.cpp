#include <gtest/gtest.h>

#include <QDir>

#include "databasebytes.h"
#include "exchange/collectionappender.h"
#include "exchange/databasescan.h"
#include "exchange/jsonformat.h"
#include "exchangefixtures.h"
#include "fullwidthstore.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;

// Exports the database file to JSON as `brodelia export` does, imports the
// JSON into an empty collection as `brodelia import` does, and gives the
// database file a save of that collection writes.
QByteArray ThroughJson(const QByteArray& file) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), file);
    const DatabaseScan scan = ScanDatabase(QStringLiteral("brodelia.dat"));
    EXPECT_TRUE(scan.loadable());
    const std::unique_ptr<RecipeStore> shown = LoadedStore(scan);
    const QByteArray json = ExportJson(
        *shown, QByteArrayView(scan.record(1), qsizetype(scan.count) * test::kRecordBytes));

    const ImportOutcome outcome = ImportJson(json);
    EXPECT_FALSE(outcome.error);
    RecipeStore imported;
    CollectionAppender().append(imported, outcome.recipes);
    return test::SavedBytes(imported);
}

QByteArray CountedPart(const QByteArray& file) {
    const qint16 count = qint16(quint8(file[0]) | quint8(file[1]) << 8);
    return file.first(test::kCountBytes + qsizetype(count) * test::kRecordBytes);
}

TEST(JsonRoundTrip, GivesAFullTableOfFullWidthRecipesBackByteForByte) {
    const QByteArray original = test::SavedBytes(*FullWidthStore(test::kTableRoom));
    EXPECT_EQ(ThroughJson(original), original);
}

TEST(JsonRoundTrip, KeepsReservedPaddingLeadingSpacesAndControlCharacters) {
    const QByteArray original =
        DatabaseBytes(2, {RecordBytes({{RecipeField::Name, "  lead"},
                                       {RecipeField::Reserved, QByteArray("\x01\x00\x7f\x20", 4)},
                                       {RecipeField::Memo, QByteArray("tab\there\r\n\0nul", 14)}}),
                          RecordBytes({{RecipeField::Name, "\xb1\xb2 half-width kana"},
                                       {RecipeField::Method, "\r\n\r\n   "}})});
    EXPECT_EQ(ThroughJson(original), original);
}

// Empty properties are left out of the JSON, but not where the stored text
// beside them is checked against them.
TEST(JsonRoundTrip, KeepsEmptyAndEmptyLookingFields) {
    const QByteArray original =
        DatabaseBytes(3, {RecordBytes({{RecipeField::Name, "a"}}),
                          RecordBytes({{RecipeField::Name, "b"},
                                       {RecipeField::Ingredients, "\r\n\r\n"},
                                       {RecipeField::Salt, "1.3"}}),
                          RecordBytes({{RecipeField::Name, "c"},
                                       {RecipeField::Calories, "320k"},
                                       {RecipeField::Memo, "\r\n"}})});
    EXPECT_EQ(ThroughJson(original), original);
}

// Code page 932 gives some characters two byte forms (the NEC and IBM
// duplicates) and a save writes one of them; a field held in the other form,
// or in bytes that are no character, comes back through its bytes.
TEST(JsonRoundTrip, KeepsBytesThatTheTextAloneWouldNot) {
    const QByteArray original =
        DatabaseBytes(1, {RecordBytes({{RecipeField::Name, "\xED\x40\x87\x90"},
                                       {RecipeField::Genre, "\x85\x40\xFD"},
                                       {RecipeField::Calories, "12\x82"}})});
    EXPECT_EQ(ThroughJson(original), original);
}

TEST(JsonRoundTrip, GivesTheReadableCorpusFilesBack) {
    int tried = 0;
    for (const QFileInfo& info :
         QDir(QStringLiteral(BRODELIA_SEED_CORPUS)).entryInfoList({"ok-*"}, QDir::Files)) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        EXPECT_EQ(ThroughJson(original), CountedPart(original)) << info.fileName().toStdString();
        ++tried;
    }
    EXPECT_GE(tried, 5);
}

}  // namespace
}  // namespace brodelia

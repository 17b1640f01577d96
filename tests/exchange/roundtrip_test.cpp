#include <gtest/gtest.h>

#include <QDir>

#include "databasebytes.h"
#include "exchange/collectionappender.h"
#include "exchange/databasescan.h"
#include "exchange/jsonformat.h"
#include "exchange/mealmasterformat.h"
#include "exchangefixtures.h"
#include "fullwidthstore.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;
using test::U;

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
                                       {RecipeField::Calories, "12\x82"},
                                       {RecipeField::Memo, "\x80\xED\x40\xA0"}})});
    EXPECT_EQ(ThroughJson(original), original);
}

// Exports the collection to MealMaster, imports it into an empty collection
// and says where a field is not what the original held.
void ExpectMealMasterRoundTrip(const RecipeStore& original) {
    const ImportOutcome outcome = ImportMealMaster(ExportMealMaster(original));
    ASSERT_FALSE(outcome.error);
    EXPECT_TRUE(outcome.unreadable.isEmpty());
    RecipeStore imported;
    const QList<AppendVerdict> verdicts = CollectionAppender().append(imported, outcome.recipes);
    ASSERT_EQ(imported.recipeCount, original.recipeCount);
    for (int k = 1; k <= original.recipeCount; ++k) {
        EXPECT_EQ(outcome.recipes[k - 1].origin, RecipeOrigin::Collection);
        EXPECT_TRUE(verdicts[k - 1].warnings.isEmpty()) << k;
        for (RecipeField field : kAllFields) {
            if (field == RecipeField::Reserved) continue;
            EXPECT_EQ(imported.table.fieldView(k, field), original.table.fieldView(k, field))
                << "recipe " << k << ", field " << static_cast<int>(field);
        }
    }
}

// The collection as the program holds it once saved and loaded again.
std::unique_ptr<RecipeStore> SavedAndLoaded(const RecipeStore& store) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), test::SavedBytes(store));
    return LoadedStore(ScanDatabase(QStringLiteral("brodelia.dat")));
}

// Every field at its longest: the ingredients, method and memo continue past
// a line's width, and every text is full-width.
TEST(MealMasterRoundTrip, GivesAFullTableOfFullWidthRecipesBackInTheirFields) {
    ExpectMealMasterRoundTrip(*SavedAndLoaded(*FullWidthStore(test::kTableRoom)));
}

TEST(MealMasterRoundTrip, KeepsEveryFieldOfAVariedJapaneseCollection) {
    const QString longMethod = U(u"材料をすべて鍋に入れ、弱火で煮る。").repeated(40).left(1590);
    const auto store = test::StoreOf({
        {{RecipeField::Name, U(u"肉じゃが")},
         {RecipeField::Genre, U(u"和食")},
         {RecipeField::Calories, QStringLiteral("280")},
         {RecipeField::Salt, QStringLiteral("1.5")},
         {RecipeField::ExchangeUnits, QStringLiteral("3.5")},
         {RecipeField::Ingredients,
          U(u"じゃがいも 4個\r\n牛肉 200g\r\n\r\n【煮汁】\r\n醤油 大さじ3")},
         {RecipeField::Method, U(u"1. 切る。\r\n2. 煮る。\r\n\r\n  ※ 落し蓋をする。")},
         {RecipeField::Memo, U(u"冷めると\r\n味がしみて\r\n\r\nおいしい")}},
        {{RecipeField::Name, U(u"具なし味噌汁")}, {RecipeField::Method, U(u"だしに味噌を溶く。")}},
        {{RecipeField::Name, U(u"麦茶")}, {RecipeField::Calories, QStringLiteral("0")}},
        {{RecipeField::Name, U(u"梅干し")}, {RecipeField::Memo, U(u"一日一個。")}},
        {{RecipeField::Name, U(u"ﾊﾝﾊﾞｰｸﾞ 半角カナ")},
         {RecipeField::Genre, U(u"洋食")},
         {RecipeField::Ingredients, U(u"-合いびき肉 300g\r\n  - 玉ねぎ 1/2個\r\n・-パン粉\r\n"
                                      u"      1 c  rice\r\nMMMMM\r\n-----")},
         {RecipeField::Method, U(u"-----\r\nMMMMM\r\n熱量: 999 kcal\r\n一口メモ: 焼く")},
         {RecipeField::Salt, QStringLiteral("2")}},
        {{RecipeField::Name,
          U(u"全角の長い料理名をここまで書いて四十文字に届くまで続ける和風の煮物料理")},
         {RecipeField::Genre, U(u"二十文字のジャンル名を書いてみるとこうなります")},
         {RecipeField::Method, longMethod},
         {RecipeField::Memo, U(u"メモ\r\n").repeated(40)}},
        {{RecipeField::Name, U(u"空行だけ")},
         {RecipeField::Ingredients, U(u"\r\n\r\n")},
         {RecipeField::Method, U(u"\r\n")}},
    });
    ExpectMealMasterRoundTrip(*SavedAndLoaded(*store));
}

TEST(JsonRoundTrip, GivesTheReadableCorpusFilesBack) {
    int tried = 0;
    for (const QFileInfo& info :
         QDir(QStringLiteral(BRODELIA_SEED_CORPUS)).entryInfoList({u"ok-*"_qs}, QDir::Files)) {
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

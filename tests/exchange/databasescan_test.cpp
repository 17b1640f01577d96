/*
 * Writes small database files into a temporary directory and checks what the scan reports about
 * them. A file is a two-byte record count followed by records of fixed size. The scan goes by the
 * size of the file as well as by its count, so it also describes files that cannot be loaded, and
 * it names the fields whose bytes are not text in code page 932.
 */
#include "exchange/databasescan.h"

#include <gtest/gtest.h>

#include <QDir>

#include "databasebytes.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::DatabaseBytes;
using test::RecordBytes;

struct ScanCase {
    const char* name;
    QByteArray file;
    bool loadable;
    qint64 wholeRecords;
    int examined;
    qint64 trailing;
};

void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

QByteArray Records(int n) {
    QByteArray out;
    for (int k = 0; k < n; ++k)
        out += RecordBytes({{RecipeField::Name, QByteArray::number(k + 1)}});
    return out;
}

// Puts the count in front of an unrelated body, so that a case can make the two disagree.
QByteArray RawCount(qint16 count, const QByteArray& body) {
    QByteArray file = DatabaseBytes(count);
    return file + body;
}

class DatabaseScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(DatabaseScanCases, CountsWhatTheFileHolds) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("brodelia.dat"), GetParam().file);
    const DatabaseScan scan = ScanDatabase(QStringLiteral("brodelia.dat"));
    EXPECT_EQ(scan.access, DatabaseScan::Access::Read);
    EXPECT_EQ(scan.loadable(), GetParam().loadable);
    EXPECT_EQ(scan.wholeRecords, GetParam().wholeRecords);
    EXPECT_EQ(scan.examinedRecords, GetParam().examined);
    EXPECT_EQ(scan.trailingBytes(), GetParam().trailing);
}

// The whole records follow from the size of the file, the examined ones also from the count and
// the table's limit of 1000. A record is 2276 bytes: with a count of 1 and two records plus xy,
// 2276 + 2 = 2278 bytes trail. A negative count does not limit the examination, so both records
// are examined. A file is loadable when its count is complete, lies from 0 to 1000 and has that
// many whole records after it.
INSTANTIATE_TEST_SUITE_P(
    Files, DatabaseScanCases,
    ::testing::Values(
        ScanCase{"Empty", QByteArray(), false, 0, 0, 0},
        ScanCase{"HalfACount", QByteArray(1, '\x01'), false, 0, 0, 1},
        ScanCase{"CountZero", RawCount(0, {}), true, 0, 0, 0},
        ScanCase{"Exact", RawCount(2, Records(2)), true, 2, 2, 0},
        ScanCase{"LeftoverOfALongerFile", RawCount(1, Records(2) + "xy"), true, 2, 1, 2278},
        ScanCase{"CountLargerThanRecords", RawCount(5, Records(3)), false, 3, 3, 0},
        ScanCase{"CutInsideARecord", RawCount(2, Records(1) + QByteArray(100, ' ')), false, 1, 1,
                 100},
        ScanCase{"NegativeCount", RawCount(-3, Records(2)), false, 2, 2, 0},
        ScanCase{"CountBeyondTheTable", RawCount(1001, Records(1001)), false, 1001, 1000, 0},
        ScanCase{"ATableFull", RawCount(1000, Records(1000)), true, 1000, 1000, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DatabaseScan, TellsAMissingFileFromOneThatIsNotAFile) {
    test::TempWorkDir dir;
    EXPECT_EQ(ScanDatabase(QStringLiteral("none.dat")).access, DatabaseScan::Access::Missing);
    QDir().mkdir(QStringLiteral("folder.dat"));
    EXPECT_EQ(ScanDatabase(QStringLiteral("folder.dat")).access,
              DatabaseScan::Access::NotRegularFile);
    // A device exists under its name, yet it must not be read as a database.
    EXPECT_EQ(ScanDatabase(QStringLiteral("/dev/null")).access,
              DatabaseScan::Access::NotRegularFile);
}

TEST(DatabaseScan, NamesTheRecordAndFieldOfBytesThatAreNotCodePage932) {
    test::TempWorkDir dir;
    // 0x85 0x40 is a lead byte with a trail byte that make no character; 0xFD
    // is no character at all.
    const QByteArray file = DatabaseBytes(
        2, {RecordBytes({{RecipeField::Name, "ok"}}),
            RecordBytes({{RecipeField::Genre, "\x85\x40"}, {RecipeField::Memo, "a\xFD\xFD"}})});
    dir.write(QStringLiteral("brodelia.dat"), file);
    const DatabaseScan scan = ScanDatabase(QStringLiteral("brodelia.dat"));
    // There is one entry per field, not per byte: the two 0xFD bytes in Memo give a single entry
    // with 2 bytes.
    ASSERT_EQ(scan.foreign.size(), 2);
    EXPECT_EQ(scan.foreign[0].record, 2);
    EXPECT_EQ(scan.foreign[0].field, RecipeField::Genre);
    EXPECT_EQ(scan.foreign[1].record, 2);
    EXPECT_EQ(scan.foreign[1].field, RecipeField::Memo);
    EXPECT_EQ(scan.foreign[1].bytes, 2);
}

}  // namespace
}  // namespace brodelia

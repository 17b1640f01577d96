/*
 * Checks how a recipe table keeps fixed-width text: longer text is cut at the right, shorter text
 * is filled with spaces, and a position not yet stored to reads back as NUL characters. The
 * parameterised cases go through a table, while FixedText is also tried alone. The last tests copy
 * whole records and check that the reserved field goes with them. Each test builds its own table,
 * so their order does not matter.
 */
#include "store/recipetable.h"

#include <gtest/gtest.h>

#include <QString>

#include "casename.h"
#include "databasebytes.h"
#include "store/fixedtext.h"

namespace brodelia {
namespace {

QString Spaces(int n) { return QString(n, u' '); }

QString Nuls(int n) { return QString(n, QChar(u'\0')); }

struct StoreCase {
    const char* what;
    RecipeField field;
    QString text;
    QString stored;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.what; }

class StoreFieldTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreFieldTest, KeepsExactlyTheFieldWidth) {
    const StoreCase& c = GetParam();
    RecipeTable table;
    table.storeField(7, c.field, c.text);
    EXPECT_EQ(table.readField(7, c.field), c.stored) << c.what;
    // The view spans the whole field, padding included: 4 characters for calories even when the
    // text was "35".
    EXPECT_EQ(table.fieldView(7, c.field).size(), c.stored.size()) << c.what;
}

// The expected texts add up to the field widths: the three-character dish name with its two
// leading spaces takes 35 more to reach 40, and "a\r\nb" is 4 characters plus 196 for a memo of
// 200.
INSTANTIATE_TEST_SUITE_P(
    FixedTextRule, StoreFieldTest,
    ::testing::Values(
        StoreCase{"five characters into calories", RecipeField::Calories, u"12345"_qs, u"1234"_qs},
        StoreCase{"two characters into calories", RecipeField::Calories, u"35"_qs, u"35  "_qs},
        StoreCase{"typed text stays as typed", RecipeField::Salt, u"-1.5g"_qs, u"-1.5"_qs},
        StoreCase{"empty name", RecipeField::Name, u""_qs, Spaces(40)},
        StoreCase{"45 characters into name", RecipeField::Name, QString(40, u'x') + u"12345"_qs,
                  QString(40, u'x')},
        StoreCase{"leading spaces kept", RecipeField::Name, QString::fromUtf16(u"  卵焼き"),
                  QString::fromUtf16(u"  卵焼き") + Spaces(35)},
        StoreCase{"line break counts two characters", RecipeField::Memo, u"a\r\nb"_qs,
                  u"a\r\nb"_qs + Spaces(196)},
        StoreCase{"trailing spaces of the text count", RecipeField::Genre, u"   "_qs, Spaces(20)}),
    test::NameByWhat());

TEST(FixedTextTest, CutsOrPadsWithoutChangingAnything) {
    EXPECT_EQ(FixedText(u"abc", 5), u"abc  "_qs);
    EXPECT_EQ(FixedText(u"abcdef", 3), u"abc"_qs);
    EXPECT_EQ(FixedText(u" \u3000x", 4), QString::fromUtf16(u" \u3000x "));
    EXPECT_EQ(FixedText(u"", 2), u"  "_qs);
}

TEST(RecipeTableTest, NewTableHoldsNulInEveryFieldOfEveryPosition) {
    RecipeTable table;
    for (int position : {1, 500, 1000}) {
        for (RecipeField field : kAllFields) {
            EXPECT_EQ(table.readField(position, field), Nuls(test::FilePlace(field).size))
                << "position " << position << " field " << int(field);
        }
    }
}

TEST(RecipeTableTest, StoringTheScreenIntoANewPositionLeavesReservedNul) {
    RecipeTable table;
    for (RecipeField field : kAllFields) {
        if (field != RecipeField::Reserved) table.storeField(1, field, u"1");
    }
    // Still NUL, not spaces: storing the other fields must neither pad nor touch this one.
    EXPECT_EQ(table.readField(1, RecipeField::Reserved), Nuls(4));
    EXPECT_EQ(table.readField(1, RecipeField::Calories), u"1   "_qs);
}

TEST(RecipeTableTest, CopyRecordCopiesAllNineFieldsWithReserved) {
    RecipeTable table;
    for (RecipeField field : kAllFields) {
        table.storeField(5, field, QStringLiteral("five %1").arg(int(field)));
        // Different text in the target first, so a field the copy missed would show.
        table.storeField(4, field, QStringLiteral("four"));
    }
    // The length 4 is needed because the text holds a NUL; without it the string would end after
    // "R".
    table.storeField(5, RecipeField::Reserved, QString::fromUtf16(u"R\0\x01z", 4));
    table.storeField(6, RecipeField::Name, u"six");

    table.copyRecord(5, 4);

    for (RecipeField field : kAllFields) {
        EXPECT_EQ(table.readField(4, field), table.readField(5, field)) << int(field);
    }
    // Comparing the two records alone would also pass if the copy ran backwards, so the source is
    // checked against its own text.
    EXPECT_EQ(table.readField(5, RecipeField::Name), u"five 0"_qs + Spaces(34));
    EXPECT_EQ(table.readField(5, RecipeField::Reserved), QString::fromUtf16(u"R\0\x01z", 4));
    EXPECT_EQ(table.readField(6, RecipeField::Name), u"six"_qs + Spaces(37));
}

TEST(RecipeTableTest, CopyIntoAnUnusedPositionCarriesTheSourceReserved) {
    RecipeTable table;
    table.storeField(2, RecipeField::Reserved, u"ABCD");
    table.copyRecord(2, 1000);
    EXPECT_EQ(table.readField(1000, RecipeField::Reserved), u"ABCD"_qs);
    // Position 999 was never stored to, yet its NULs must replace "ABCD".
    table.copyRecord(999, 2);
    EXPECT_EQ(table.readField(2, RecipeField::Reserved), Nuls(4));
}

}  // namespace
}  // namespace brodelia

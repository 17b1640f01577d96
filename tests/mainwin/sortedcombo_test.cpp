// The sorted pick lists: a list filled whole holds its entries in the order
// that inserting them one by one gives.

#include "mainwin/sortedcombo.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include "qstringprinter.h"

namespace brodelia {
namespace {

// Fills one list entry by entry with InsertSorted and another in one go with SetSorted, then
// compares their texts in order. The one-by-one list is the reference, so no expected order is
// written down and the result does not hang on the locale's collation.
QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries.append(list.itemText(i));
    return entries;
}

TEST(SortedCombo, FillingWholeGivesTheOrderOfInsertingOneByOne) {
    struct Case {
        const char* name;
        QStringList entries;
    };
    const Case cases[] = {
        {"empty", {}},
        {"already sorted", {u"あじ"_qs, u"いか"_qs, u"うなぎ"_qs}},
        {"reversed", {u"れんこん"_qs, u"みそ"_qs, u"かぼちゃ"_qs, u"あさり"_qs}},
        {"repeated names", {u"煮物"_qs, u"卵焼き"_qs, u"煮物"_qs, u"卵焼き"_qs, u"煮物"_qs}},
        {"kana, katakana, half-width and kanji",
         {u"カレー"_qs, u"かれい"_qs, u"ｶﾚｰ"_qs, u"鰈"_qs, u"カレー "_qs, u"Curry"_qs}},
        {"padded and never stored",
         {u"肉じゃが      "_qs, QString(40, QChar(u'\0')), u"肉じゃが"_qs, u"  肉じゃが"_qs,
          QString(40, QChar(u'\0'))}},
    };
    for (const Case& c : cases) {
        QComboBox insertedOneByOne;
        for (const QString& entry : c.entries) InsertSorted(insertedOneByOne, entry);
        QComboBox filledWhole;
        // An entry already present shows that SetSorted replaces the contents; in the "empty" case
        // the list must end with none.
        filledWhole.addItem(u"前の項目"_qs);
        SetSorted(filledWhole, c.entries);
        EXPECT_EQ(Entries(filledWhole), Entries(insertedOneByOne)) << c.name;
        // QComboBox selects the first item added to an empty list, so SetSorted has to leave it
        // with no selection.
        EXPECT_EQ(filledWhole.currentIndex(), -1) << c.name;
    }
}

}  // namespace
}  // namespace brodelia

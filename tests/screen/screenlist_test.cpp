// The sorted pick lists: a list filled whole holds its entries in the order
// that adding them one by one gives, and either way the window is told to
// show it anew.

#include "screen/screenlist.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "qstringprinter.h"

namespace brodelia {
namespace {

TEST(ScreenList, FillingWholeGivesTheOrderOfAddingOneByOne) {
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
        ScreenList addedOneByOne;
        for (const QString& entry : c.entries) addedOneByOne.add(entry);
        ScreenList filledWhole;
        filledWhole.add(u"前の項目"_qs);
        filledWhole.setAll(c.entries);
        EXPECT_EQ(filledWhole.entries(), addedOneByOne.entries()) << c.name;
        EXPECT_TRUE(filledWhole.takeChanged()) << c.name;
        EXPECT_FALSE(filledWhole.takeChanged()) << c.name;
    }
}

TEST(ScreenList, AddsEachEntryAtItsSortedPlace) {
    ScreenList list;
    list.add(u"b"_qs);
    list.add(u"a"_qs);
    list.add(u"c"_qs);
    list.add(u"b"_qs);
    EXPECT_EQ(list.entries(), (QStringList{u"a"_qs, u"b"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(list.count(), 4);
}

TEST(ScreenList, EmptyingIsAChangeToShow) {
    ScreenList list;
    EXPECT_FALSE(list.takeChanged());
    list.clear();
    EXPECT_TRUE(list.takeChanged());
    EXPECT_TRUE(list.entries().isEmpty());
}

}  // namespace
}  // namespace brodelia

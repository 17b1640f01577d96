/*
 * Compares the text export of two recipes with expected UTF-8 bytes. The first recipe fills eight
 * fields and pins its whole block; the second has only a name and shows the title row adapting.
 */
#include "exchange/textformat.h"

#include <gtest/gtest.h>

#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::Utf8;

TEST(TextExport, WritesEveryRecipeAsTheRecipeTextFilesBlockInUtf8) {
    const auto store = test::StoreOf({{{RecipeField::Name, QString::fromUtf16(u"卵焼き")},
                                       {RecipeField::Genre, QString::fromUtf16(u"和食")},
                                       {RecipeField::Calories, QStringLiteral("150")},
                                       {RecipeField::Salt, QStringLiteral("0.8")},
                                       {RecipeField::ExchangeUnits, QStringLiteral("1.9")},
                                       {RecipeField::Ingredients, QString::fromUtf16(u"卵 4個")},
                                       {RecipeField::Method, QString::fromUtf16(u"焼く")},
                                       {RecipeField::Memo, QString::fromUtf16(u"甘め")}},
                                      {{RecipeField::Name, QStringLiteral("b")}}});
    const QByteArray text = ExportText(*store);
    // The title row is 76 columns wide with full-width characters counted as two: 34 + 1 + 6 + 1 +
    // 34.
    const QString stars(34, u'*');
    // Padding counts characters, not bytes: 4 + 396 = 400 for the ingredients, 2 + 1598 = 1600 for
    // the method, 2 + 198 = 200 for the memo.
    const QByteArray first =
        Utf8(u"") +
        (stars + QString::fromUtf16(u" 卵焼き ") + stars + QStringLiteral("\r\n")).toUtf8() +
        Utf8(u"材\u3000  料(4人分)\uFF1A\r\n卵 4個") + QByteArray(396, ' ') + "\r\n" +
        Utf8(u"作 り 方\uFF1A\r\n焼く") + QByteArray(1598, ' ') + "\r\n\r\n" +
        Utf8(u"一口メモ\uFF1A甘め") + QByteArray(198, ' ') + "\r\n" +
        Utf8(
            u"ジャンル\uFF1A和食料理\r\n食品交換単位\uFF1A1.9単位\r\n熱量\uFF0F塩分\uFF1A150(kcal) "
            u"/ 0.8(g)\r\n") +
        QByteArray(76, '*') + "\r\n\r\n";
    EXPECT_EQ(text.left(first.size()), first);
    // A one-column name leaves 73 columns for stars; the left run gets 36.
    EXPECT_TRUE(text.mid(first.size()).startsWith(QByteArray(36, '*') + " b "));
    EXPECT_TRUE(text.endsWith(QByteArray(76, '*') + "\r\n\r\n"));
}

}  // namespace
}  // namespace brodelia

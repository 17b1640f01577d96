// The cookbook as the window's long work uses it: the recipes alone for a
// recipe printed on its own, the progress it reports, and a cancel that gives
// nothing; and what its pages show: every recipe on the page the list of
// dishes gives it, and a recipe's values and memo.

#include "pdf/cookbookpdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "pdftext.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::PdfPageLines;
using test::PdfText;

// Recipes "Dish 1" on with a method each, every other field empty (padded
// with spaces, as a record read from the file is).
std::unique_ptr<RecipeStore> Recipes(int count) {
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
        for (RecipeField field : kAllFields) store->table.storeField(k, field, QString());
        store->table.storeField(k, RecipeField::Name, QStringLiteral("Dish %1").arg(k));
        store->table.storeField(k, RecipeField::Method, QString::fromUtf16(u"材料を鍋で煮る。"));
        store->recipeCount = qint16(k);
    }
    return store;
}

QString TextOf(const QByteArray& pdf) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("cookbook.pdf"), pdf);
    return PdfText(dir.filePath(QStringLiteral("cookbook.pdf")));
}

QList<QStringList> PagesOf(const QByteArray& pdf) {
    test::TempWorkDir dir;
    dir.write(QStringLiteral("cookbook.pdf"), pdf);
    return PdfPageLines(dir.filePath(QStringLiteral("cookbook.pdf")));
}

// Sixty recipes, more than two workers' share of them: each heads a page of
// its own, that page's number is at its foot, and the list of dishes gives
// the recipe that number.
TEST(CookbookPdfTest, TheListOfDishesGivesEachRecipeThePageItIsOn) {
    constexpr int kRecipes = 60;
    const QList<QStringList> pages = PagesOf(CookbookPdf(*Recipes(kRecipes)));
    static const QRegularExpression listed(QStringLiteral("^(Dish \\d+) (\\d+)$"));
    static const QRegularExpression heading(QStringLiteral("^Dish \\d+$"));
    QMap<QString, int> listedPages, headedPages;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        const QStringList& lines = pages[i];
        const int number = int(i) + 1;
        ASSERT_FALSE(lines.isEmpty()) << "page " << number;
        EXPECT_EQ(lines.last(), QString::number(number)) << "the number at the foot of the page";
        if (heading.match(lines.first()).hasMatch()) headedPages[lines.first()] = number;
        for (const QString& line : lines) {
            const QRegularExpressionMatch row = listed.match(line);
            if (row.hasMatch()) listedPages[row.captured(1)] = row.captured(2).toInt();
        }
    }
    for (int k = 1; k <= kRecipes; ++k) {
        const QString name = QStringLiteral("Dish %1").arg(k);
        EXPECT_TRUE(headedPages.contains(name)) << name.toStdString() << " has no page";
        EXPECT_EQ(listedPages.value(name), headedPages.value(name)) << name.toStdString();
    }
}

// The values with their units, and the memo under its heading; a recipe
// without a memo has no heading for it.
TEST(CookbookPdfTest, ARecipeShowsItsValuesAndAMemoHeadingOnlyOverAMemo) {
    const std::unique_ptr<RecipeStore> store = Recipes(2);
    store->table.storeField(1, RecipeField::Calories, QStringLiteral("280"));
    store->table.storeField(1, RecipeField::Salt, QStringLiteral("1.5"));
    store->table.storeField(1, RecipeField::Memo, QString::fromUtf16(u"冷めてもおいしい"));
    WorkControl control;
    const QList<QStringList> pages =
        PagesOf(*CookbookPdf(*store, CookbookParts::RecipesOnly, CookbookPageLayout(), &control));
    ASSERT_EQ(pages.size(), 2);
    const QString memoHeading = QString::fromUtf16(u"一口メモ");
    EXPECT_TRUE(pages[0].contains(QString::fromUtf16(u"熱量 280 kcal")))
        << pages[0].join(u'|').toStdString();
    EXPECT_TRUE(pages[0].contains(QString::fromUtf16(u"塩分 1.5 g")));
    EXPECT_TRUE(pages[0].contains(memoHeading));
    EXPECT_TRUE(pages[0].contains(QString::fromUtf16(u"冷めてもおいしい")));
    EXPECT_FALSE(pages[1].contains(memoHeading)) << pages[1].join(u'|').toStdString();
}

TEST(CookbookPdfTest, TheRecipesAloneHaveNoTitlePageListOrPageNumbers) {
    const std::unique_ptr<RecipeStore> store = Recipes(2);
    WorkControl control;
    const std::optional<QByteArray> pdf =
        CookbookPdf(*store, CookbookParts::RecipesOnly, CookbookPageLayout(), &control);
    ASSERT_TRUE(pdf);
    const QString text = TextOf(*pdf);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Dish 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dish 2")));
    EXPECT_FALSE(text.contains(QString::fromUtf16(u"目次")));
    EXPECT_EQ(text.count(u'\f'), 2) << "a page for each recipe";

    const QString whole = TextOf(CookbookPdf(*store));
    EXPECT_TRUE(whole.contains(QString::fromUtf16(u"目次")));
    EXPECT_EQ(whole.count(u'\f'), 4) << "title, list of dishes, two recipes";
}

TEST(CookbookPdfTest, EveryRecipeIsCountedOnceLaidOutAndOncePainted) {
    const std::unique_ptr<RecipeStore> store = Recipes(60);
    WorkControl control;
    ASSERT_TRUE(CookbookPdf(*store, CookbookParts::Whole, CookbookPageLayout(), &control));
    EXPECT_EQ(control.total(), 120);
    EXPECT_EQ(control.done(), 120);
}

TEST(CookbookPdfTest, ACancelledCookbookGivesNothing) {
    const std::unique_ptr<RecipeStore> store = Recipes(60);
    WorkControl control;
    control.cancel();
    EXPECT_FALSE(CookbookPdf(*store, CookbookParts::Whole, CookbookPageLayout(), &control));
    EXPECT_EQ(control.done(), 0) << "no recipe is laid out after the cancel";
}

}  // namespace
}  // namespace brodelia

// The cookbook as the window's long work uses it: the recipes alone for a
// recipe printed on its own, the progress it reports, and a cancel that gives
// nothing.

#include "pdf/cookbookpdf.h"

#include <gtest/gtest.h>

#include <QFile>

#include "pdfprinting.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::PdfText;

std::unique_ptr<RecipeStore> Recipes(int count) {
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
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

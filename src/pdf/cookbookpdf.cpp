#include "cookbookpdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <vector>

#include "common/programname.h"
#include "pdf/cookbookpages.h"

namespace brodelia {

namespace {

const QString kDocumentTitle = QStringLiteral("Brodelia レシピ集");
// Four device pixels to the point: every font size the pages use is a whole
// number of pixels, and the glyphs stand on whole pixels, which keeps the
// positions the writer puts down for each glyph short.
constexpr qreal kDotsPerPoint = 4;
constexpr int kResolution = int(72 * kDotsPerPoint);
// Recipes one worker lays out in a go, with fonts of its own.
constexpr int kRecipesPerTask = 25;

// Paints columns on the writer's pages one after the other, numbering the pages.
class PageComposer {
public:
    PageComposer(QPdfWriter& writer, const CookbookPages& pages)
        : m_writer(writer), m_pages(pages) {}

    void paint(QPainter& painter, const TextColumn& column, bool numbered) {
        for (int page = 0; page < column.pageCount(); ++page) {
            if (m_pagesDone > 0) m_writer.newPage();
            ++m_pagesDone;
            column.paintPage(painter, page, QPointF(0, 0));
            if (numbered) paintPageNumber(painter);
        }
    }

private:
    void paintPageNumber(QPainter& painter) {
        painter.setFont(m_pages.pageNumberFont());
        painter.drawText(m_pages.footer(), Qt::AlignCenter, QString::number(m_pagesDone));
    }

    QPdfWriter& m_writer;
    const CookbookPages& m_pages;
    int m_pagesDone = 0;
};

// Every recipe of `table`, laid out on the pool's threads. Each task keeps to
// its own fonts: a font caches what it has loaded for the thread using it.
// The pool is not waited for, which would end its threads: the tasks say
// when they are done.
std::vector<TextColumn> LaidOutRecipes(const RecipeTable& table, int count,
                                       const CookbookPages& pages, QSizeF printableSize,
                                       QThreadPool& workers) {
    std::vector<TextColumn> recipes(count, TextColumn(pages.columnSize()));
    QSemaphore done;
    int tasks = 0;
    for (int first = 0; first < count; first += kRecipesPerTask, ++tasks) {
        const int end = std::min(count, first + kRecipesPerTask);
        workers.start([&table, &recipes, &done, printableSize, first, end] {
            {
                const CookbookPages pages(printableSize, kDotsPerPoint);
                for (int i = first; i < end; ++i) recipes[i] = pages.recipe(table, i + 1);
            }
            done.release();
        });
    }
    done.acquire(tasks);
    return recipes;
}

}  // namespace

QByteArray CookbookPdf(const RecipeStore& store) {
    // The glyphs laid out on a worker refer to the fonts its thread loaded,
    // which go when the thread ends: the threads stay until the pages are
    // painted and their glyphs gone, the pool going last.
    QThreadPool workers;
    workers.setExpiryTimeout(-1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(kDocumentTitle);
    writer.setCreator(kProgramName);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
    const QSizeF printableSize(writer.width(), writer.height());
    const CookbookPages pages(printableSize, kDotsPerPoint);

    const std::vector<TextColumn> recipes =
        LaidOutRecipes(store.table, store.RecipeCount, pages, printableSize, workers);

    // The list's own length moves the pages after it; lay it out again until
    // the numbers it shows hold.
    std::vector<int> firstPages(recipes.size());
    TextColumn contents(pages.columnSize());
    int contentsPages = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        int page = 2 + contentsPages;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            firstPages[i] = page;
            page += recipes[i].pageCount();
        }
        contents = pages.contents(store.table, firstPages);
        if (contents.pageCount() == contentsPages) break;
        contentsPages = contents.pageCount();
    }

    QPainter painter(&writer);
    PageComposer composer(writer, pages);
    composer.paint(painter, pages.title(store.RecipeCount), false);
    composer.paint(painter, contents, true);
    for (const TextColumn& recipe : recipes) composer.paint(painter, recipe, true);
    painter.end();

    return buffer.data();
}

}  // namespace brodelia

#include "cookbookpdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <vector>

#include "common/programname.h"
#include "pdf/cookbookpages.h"

namespace brodelia {

namespace {

const QString kDocumentTitle = QStringLiteral("Brodelia レシピ集");
// Four device pixels to the point: every font size the pages use is a whole
// number of pixels, and the glyphs stand on whole pixels, which keeps the
// positions the writer puts down for each glyph short.
constexpr int kResolution = 72 * 4;
// Recipes one worker lays out in a go, with fonts of its own.
constexpr int kRecipesPerTask = 25;

// Paints columns on the writer's pages one after the other, numbering the pages.
class PageComposer {
public:
    PageComposer(QPagedPaintDevice& device, const CookbookPages& pages)
        : m_device(device), m_pages(pages) {}

    void paint(QPainter& painter, const TextColumn& column, bool numbered) {
        for (int page = 0; page < column.pageCount(); ++page) {
            if (m_pagesDone > 0) m_device.newPage();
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

    QPagedPaintDevice& m_device;
    const CookbookPages& m_pages;
    int m_pagesDone = 0;
};

// Every recipe of `table`, laid out on the pool's threads. Each task keeps to
// its own fonts: a font caches what it has loaded for the thread using it.
// The pool is not waited for, which would end its threads: the tasks say
// when they are done. A cancelled control leaves the recipes not yet begun empty.
std::vector<TextColumn> LaidOutRecipes(const RecipeTable& table, int count,
                                       const CookbookPages& pages, QSizeF printableSize,
                                       qreal dotsPerPoint, QThreadPool& workers,
                                       WorkControl& control) {
    std::vector<TextColumn> recipes(count, TextColumn(pages.columnSize()));
    QSemaphore done;
    std::atomic_int laidOut = 0;
    int tasks = 0;
    for (int first = 0; first < count; first += kRecipesPerTask, ++tasks) {
        const int end = std::min(count, first + kRecipesPerTask);
        workers.start([&, printableSize, dotsPerPoint, first, end] {
            {
                const CookbookPages taskPages(printableSize, dotsPerPoint);
                for (int i = first; i < end && !control.cancelled(); ++i) {
                    recipes[i] = taskPages.recipe(table, i + 1);
                    control.setProgress(++laidOut, 2 * count);
                }
            }
            done.release();
        });
    }
    done.acquire(tasks);
    return recipes;
}

// The list of dishes. Its own length moves the pages after it; it is laid out
// again until the numbers it shows hold.
TextColumn Contents(const CookbookPages& pages, const RecipeTable& table,
                    const std::vector<TextColumn>& recipes) {
    std::vector<int> firstPages(recipes.size());
    TextColumn contents(pages.columnSize());
    int contentsPages = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        int page = 2 + contentsPages;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            firstPages[i] = page;
            page += recipes[i].pageCount();
        }
        contents = pages.contents(table, firstPages);
        if (contents.pageCount() == contentsPages) break;
        contentsPages = contents.pageCount();
    }
    return contents;
}

}  // namespace

QPageLayout CookbookPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 14),
                       QPageLayout::Millimeter);
}

QByteArray CookbookPdf(const RecipeStore& store) {
    return *CookbookPdf(store, CookbookParts::Whole, CookbookPageLayout(), nullptr);
}

std::optional<QByteArray> CookbookPdf(const RecipeStore& store, CookbookParts parts,
                                      const QPageLayout& layout, WorkControl* control) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(kDocumentTitle);
    writer.setCreator(kProgramName);
    writer.setResolution(kResolution);
    writer.setPageLayout(layout);
    if (!PaintCookbook(writer, store, parts, control)) return std::nullopt;
    return buffer.data();
}

bool PaintCookbook(QPagedPaintDevice& device, const RecipeStore& store, CookbookParts parts,
                   WorkControl* control) {
    WorkControl uncontrolled;
    WorkControl& work = control ? *control : uncontrolled;
    // The glyphs laid out on a worker refer to the fonts its thread loaded,
    // which go when the thread ends: the threads stay until the pages are
    // painted and their glyphs gone, the pool going last.
    QThreadPool workers;
    workers.setExpiryTimeout(-1);
    const qreal dotsPerPoint = device.logicalDpiY() / 72.0;
    const QSizeF printableSize(device.width(), device.height());
    const CookbookPages pages(printableSize, dotsPerPoint);
    const int count = store.recipeCount;
    const std::vector<TextColumn> recipes =
        LaidOutRecipes(store.table, count, pages, printableSize, dotsPerPoint, workers, work);
    if (work.cancelled()) return false;

    QPainter painter(&device);
    if (!painter.isActive()) return false;
    PageComposer composer(device, pages);
    if (parts == CookbookParts::Whole) {
        composer.paint(painter, pages.title(count), false);
        composer.paint(painter, Contents(pages, store.table, recipes), true);
    }
    for (int i = 0; i < count; ++i) {
        if (work.cancelled()) return false;
        composer.paint(painter, recipes[i], parts == CookbookParts::Whole);
        work.setProgress(count + i + 1, 2 * count);
    }
    return true;
}

}  // namespace brodelia

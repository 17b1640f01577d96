#include "cookbookpdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "pdf/cookbookpages.h"

namespace brodelia {

namespace {

const QString kDocumentTitle = QString::fromUtf16(u"Brodelia レシピ集");
const QString kCreator = QStringLiteral("Brodelia");
const QString kFooterFontFamily = QStringLiteral("IPAPGothic");
// Four device pixels to the point: every font size the pages use is a whole
// number of pixels, and the glyphs stand on whole pixels, which keeps the
// positions the writer puts down for each glyph short.
constexpr qreal kDotsPerPoint = 4;
constexpr int kResolution = int(72 * kDotsPerPoint);
constexpr qreal kFooterPoints = 9;

// Paints columns on the writer's pages one after the other, numbering the pages.
class PageComposer {
public:
    explicit PageComposer(QPdfWriter& writer)
        : m_writer(writer),
          m_footerHeight(2 * kFooterPoints * kDotsPerPoint),
          m_pageSize(writer.width(), writer.height() - m_footerHeight),
          m_footerFont(kFooterFontFamily) {
        m_footerFont.setPixelSize(qRound(kFooterPoints * kDotsPerPoint));
    }

    QSizeF pageSize() const { return m_pageSize; }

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
        painter.setFont(m_footerFont);
        painter.drawText(QRectF(0, m_pageSize.height(), m_pageSize.width(), m_footerHeight),
                         Qt::AlignCenter, QString::number(m_pagesDone));
    }

    QPdfWriter& m_writer;
    qreal m_footerHeight;
    QSizeF m_pageSize;
    QFont m_footerFont;
    int m_pagesDone = 0;
};

}  // namespace

QByteArray CookbookPdf(const RecipeStore& store) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(kDocumentTitle);
    writer.setCreator(kCreator);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
    PageComposer composer(writer);
    const CookbookPages pages(composer.pageSize(), kDotsPerPoint);

    std::vector<TextColumn> recipes;
    recipes.reserve(store.RecipeCount);
    for (int k = 1; k <= store.RecipeCount; ++k) recipes.push_back(pages.recipe(store.table, k));

    // The list's own length moves the pages after it; lay it out again until
    // the numbers it shows hold.
    std::vector<int> firstPages(recipes.size());
    TextColumn contents(composer.pageSize());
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
    composer.paint(painter, pages.title(store.RecipeCount), false);
    composer.paint(painter, contents, true);
    for (const TextColumn& recipe : recipes) composer.paint(painter, recipe, true);
    painter.end();

    return buffer.data();
}

}  // namespace brodelia

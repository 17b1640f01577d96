#include "cookbookpdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "exchange/recipetexts.h"

namespace brodelia {

namespace {

const QString kFontFamily = QStringLiteral("IPAPGothic");
const QString kTitle = QString::fromUtf16(u"レシピ集");
const QString kContentsTitle = QString::fromUtf16(u"目次");
const QString kDocumentTitle = QStringLiteral("Brodelia");
const QString kIngredientsHeading = QString::fromUtf16(u"材料（4人分）");
const QString kMethodHeading = QString::fromUtf16(u"作り方");
const QString kMemoHeading = QString::fromUtf16(u"一口メモ");
const QString kGenreCaption = QString::fromUtf16(u"ジャンル");
const QString kCaloriesCaption = QString::fromUtf16(u"熱量");
const QString kSaltCaption = QString::fromUtf16(u"塩分");
const QString kUnitsCaption = QString::fromUtf16(u"DM単位");
constexpr qreal kBodyPoints = 10.5;
constexpr qreal kFooterPoints = 9;
// The text is laid out at the screen's 96 dots per inch and the painter scaled
// to the writer's resolution, so the documents share the font engines that
// the program already has.
constexpr qreal kLayoutDpi = 96;

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A long text kept with its line breaks.
QString block(const QString& text) {
    return QStringLiteral("<p style=\"white-space: pre-wrap;\">") + escaped(text) +
           QStringLiteral("</p>");
}

QString recipeHtml(const RecipeTable& table, int k) {
    const auto shortText = [&](RecipeField f) {
        return escaped(ShortFieldText(table.fieldView(k, f)));
    };
    const auto longText = [&](RecipeField f) { return LongFieldText(table.fieldView(k, f)); };
    QString html = QStringLiteral("<h1>") + shortText(RecipeField::Name) + QStringLiteral("</h1>");
    html += QStringLiteral("<table cellpadding=\"3\"><tr><td>") + kGenreCaption +
            QStringLiteral("</td><td>") + shortText(RecipeField::Genre) +
            QStringLiteral("</td></tr><tr><td>") + kCaloriesCaption + QStringLiteral("</td><td>") +
            shortText(RecipeField::Calories) + QStringLiteral(" kcal</td></tr><tr><td>") +
            kSaltCaption + QStringLiteral("</td><td>") + shortText(RecipeField::Salt) +
            QStringLiteral(" g</td></tr><tr><td>") + kUnitsCaption + QStringLiteral("</td><td>") +
            shortText(RecipeField::ExchangeUnits) + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("<h2>") + kIngredientsHeading + QStringLiteral("</h2>") +
            block(longText(RecipeField::Ingredients));
    html += QStringLiteral("<h2>") + kMethodHeading + QStringLiteral("</h2>") +
            block(longText(RecipeField::Method));
    const QString memo = longText(RecipeField::Memo);
    if (!memo.isEmpty()) {
        html += QStringLiteral("<h2>") + kMemoHeading + QStringLiteral("</h2>") + block(memo);
    }
    return html;
}

QString titleHtml(int count) {
    return QStringLiteral(
               "<div align=\"center\"><br><br><br><br><br><br>"
               "<p style=\"font-size: 36pt;\">") +
           kTitle + QStringLiteral("</p><p style=\"font-size: 16pt;\">") + kDocumentTitle +
           QStringLiteral("</p><p style=\"font-size: 14pt;\">") +
           QString::fromUtf16(u"%1品").arg(count) + QStringLiteral("</p></div>");
}

QString contentsHtml(const RecipeTable& table, const std::vector<int>& firstPages) {
    QString html = QStringLiteral("<h1>") + kContentsTitle +
                   QStringLiteral("</h1><table width=\"100%\" cellpadding=\"2\">");
    for (std::size_t i = 0; i < firstPages.size(); ++i) {
        html += QStringLiteral("<tr><td>") +
                escaped(ShortFieldText(table.fieldView(int(i) + 1, RecipeField::Name))) +
                QStringLiteral("</td><td align=\"right\">") + QString::number(firstPages[i]) +
                QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

// Lays documents out on the writer's pages and paints them, numbering the pages.
class PageComposer {
public:
    explicit PageComposer(QPdfWriter& writer)
        : m_writer(writer),
          m_scale(writer.resolution() / kLayoutDpi),
          m_footer(kFooterPoints * kLayoutDpi / 72.0 * 2.0),
          m_pageSize(writer.width() / m_scale, writer.height() / m_scale - m_footer) {}

    std::unique_ptr<QTextDocument> layOut(const QString& html) const {
        auto document = std::make_unique<QTextDocument>();
        QFont font(kFontFamily);
        font.setPointSizeF(kBodyPoints);
        document->setDefaultFont(font);
        document->setPageSize(m_pageSize);
        document->setUseDesignMetrics(true);
        document->setHtml(html);
        return document;
    }

    void paint(QPainter& painter, QTextDocument& document, bool numbered) {
        for (int page = 0; page < document.pageCount(); ++page) {
            if (m_pagesDone > 0) m_writer.newPage();
            ++m_pagesDone;
            painter.save();
            painter.scale(m_scale, m_scale);
            painter.translate(0, -page * m_pageSize.height());
            document.drawContents(&painter,
                                  QRectF(QPointF(0, page * m_pageSize.height()), m_pageSize));
            painter.restore();
            if (numbered) paintPageNumber(painter);
        }
    }

private:
    void paintPageNumber(QPainter& painter) {
        // The painter is scaled to the layout's dots, so the size goes in those.
        QFont font(kFontFamily);
        font.setPixelSize(qRound(kFooterPoints * kLayoutDpi / 72.0));
        painter.save();
        painter.scale(m_scale, m_scale);
        painter.setFont(font);
        painter.drawText(QRectF(0, m_pageSize.height(), m_pageSize.width(), m_footer),
                         Qt::AlignCenter, QString::number(m_pagesDone));
        painter.restore();
    }

    QPdfWriter& m_writer;
    qreal m_scale;
    qreal m_footer;
    QSizeF m_pageSize;
    int m_pagesDone = 0;
};

}  // namespace

QByteArray CookbookPdf(const RecipeStore& store) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(kDocumentTitle + u' ' + kTitle);
    writer.setCreator(kDocumentTitle);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 14), QPageLayout::Millimeter));
    PageComposer composer(writer);

    std::vector<std::unique_ptr<QTextDocument>> recipes;
    for (int k = 1; k <= store.RecipeCount; ++k) {
        recipes.push_back(composer.layOut(recipeHtml(store.table, k)));
    }
    // The list's own length moves the pages after it; lay it out again until
    // the numbers it shows hold.
    std::vector<int> firstPages(recipes.size());
    std::unique_ptr<QTextDocument> contents;
    int contentsPages = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        int page = 2 + contentsPages;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            firstPages[i] = page;
            page += recipes[i]->pageCount();
        }
        contents = composer.layOut(contentsHtml(store.table, firstPages));
        if (contents->pageCount() == contentsPages) break;
        contentsPages = contents->pageCount();
    }

    QPainter painter(&writer);
    composer.paint(painter, *composer.layOut(titleHtml(store.RecipeCount)), false);
    composer.paint(painter, *contents, true);
    for (const auto& recipe : recipes) composer.paint(painter, *recipe, true);
    painter.end();

    return buffer.data();
}

}  // namespace brodelia

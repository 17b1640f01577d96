#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <span>
#include <vector>

class QPainter;
class QTextLayout;

namespace brodelia {

// One piece of text in a row, at `x` from the column's left edge, `width` wide.
struct TextCell {
    QString text;
    qreal x = 0;
    qreal width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Text laid out in a column of pages of one size. A paragraph flows line by
// line onto the next page; a row of cells (a caption beside its value) stays
// on one page. Space before a piece is left out on a page it moved on to. The text
// is shaped once, when it is added, and kept as glyphs placed on their pages,
// so painting a page only draws them. Line breaks in a text ("\n") start a new
// line; a word longer than the column breaks where it reaches the edge.
class TextColumn {
public:
    explicit TextColumn(QSizeF pageSize) : m_pageSize(pageSize), m_pages(1) {}

    void addParagraph(const QString& text, const QFont& font, qreal spaceBefore,
                      Qt::Alignment alignment = Qt::AlignLeft);
    void addRow(std::span<const TextCell> cells, const QFont& font, qreal spaceBefore);

    int pageCount() const { return int(m_pages.size()); }
    // Draws page `page` (from 0) with the column's top left corner at `origin`.
    void paintPage(QPainter& painter, int page, QPointF origin) const;

private:
    struct PlacedRun {
        QPointF offset;
        QGlyphRun run;
    };
    using Page = std::vector<PlacedRun>;

    qreal topOfNextPiece(qreal height, qreal spaceBefore);
    void place(const QTextLayout& layout, int firstLine, int lineCount, qreal x, qreal top,
               std::size_t page);

    QSizeF m_pageSize;
    std::vector<Page> m_pages;
    qreal m_filled = 0;
};

}  // namespace brodelia

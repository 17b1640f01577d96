#include "textcolumn.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace brodelia {

namespace {

// Lays `text` out in lines `width` wide, each line on a whole device pixel so
// the glyphs keep whole-pixel positions.
std::unique_ptr<QTextLayout> laidOut(const QString& text, const QFont& font, qreal width,
                                     Qt::Alignment alignment) {
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(lines, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += qCeil(line.height());
    }
    layout->endLayout();
    return layout;
}

qreal lineHeight(const QTextLine& line) { return qCeil(line.height()); }

qreal layoutHeight(const QTextLayout& layout) {
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + lineHeight(last);
}

}  // namespace

void TextColumn::addParagraph(const QString& text, const QFont& font, qreal spaceBefore,
                              Qt::Alignment alignment) {
    const auto layout = laidOut(text, font, m_pageSize.width(), alignment);
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        place(*layout, i, 1, 0, topOfNextPiece(lineHeight(line), i == 0 ? spaceBefore : 0));
    }
}

void TextColumn::addRow(std::span<const TextCell> cells, const QFont& font, qreal spaceBefore) {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal height = 0;
    for (const TextCell& cell : cells) {
        layouts.push_back(laidOut(cell.text, font, cell.width, cell.alignment));
        height = qMax(height, layoutHeight(*layouts.back()));
    }
    const qreal top = topOfNextPiece(height, spaceBefore);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        place(*layouts[i], 0, layouts[i]->lineCount(), cells[i].x, top);
    }
}

void TextColumn::paintPage(QPainter& painter, int page, QPointF origin) const {
    for (const PlacedRun& placed : m_pages[page]) {
        painter.drawGlyphRun(origin + placed.offset, placed.run);
    }
}

// Where a piece `height` tall goes on the last page, or at the top of a new
// one when it does not fit below what is there.
qreal TextColumn::topOfNextPiece(qreal height, qreal spaceBefore) {
    qreal top = m_filled + spaceBefore;
    if (top + height > m_pageSize.height() && m_filled > 0) {
        m_pages.emplace_back();
        top = 0;
    }
    m_filled = top + height;
    return top;
}

// Keeps the glyphs of lines [firstLine, firstLine + lineCount) of `layout` on
// the last page, the first line's top at `top`.
void TextColumn::place(const QTextLayout& layout, int firstLine, int lineCount, qreal x,
                       qreal top) {
    const QTextLine first = layout.lineAt(firstLine);
    const QTextLine last = layout.lineAt(firstLine + lineCount - 1);
    const int from = first.textStart();
    const int length = last.textStart() + last.textLength() - from;
    const QPointF offset(x, top - first.y());
    for (QGlyphRun& run : layout.glyphRuns(from, length)) {
        if (!run.isEmpty()) m_pages.back().push_back({offset, std::move(run)});
    }
}

}  // namespace brodelia

#include "textcolumn.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <memory>

namespace brodelia {

namespace {

// Lays `text` out in lines `width` wide, each line on a whole device pixel so
// the glyphs keep whole-pixel positions.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font, qreal width,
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

// The glyphs of many runs gathered into one run for each font and kind of run.
class GlyphsByFont {
public:
    void add(const QGlyphRun& run) {
        if (run.isEmpty()) return;
        Gathered& gathered = gatheredFor(run);
        gathered.indexes += run.glyphIndexes();
        gathered.positions += run.positions();
    }

    std::vector<QGlyphRun> runs() const {
        std::vector<QGlyphRun> runs;
        for (const Gathered& gathered : m_gathered) {
            QGlyphRun run;
            run.setRawFont(gathered.font);
            run.setFlags(gathered.flags);
            run.setGlyphIndexes(gathered.indexes);
            run.setPositions(gathered.positions);
            runs.push_back(run);
        }
        return runs;
    }

private:
    struct Gathered {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    Gathered& gatheredFor(const QGlyphRun& run) {
        for (Gathered& gathered : m_gathered) {
            if (gathered.font == run.rawFont() && gathered.flags == run.flags()) return gathered;
        }
        return m_gathered.emplace_back(Gathered{run.rawFont(), run.flags(), {}, {}});
    }

    std::vector<Gathered> m_gathered;
};

qreal LineHeight(const QTextLine& line) { return qCeil(line.height()); }

qreal LayoutHeight(const QTextLayout& layout) {
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + LineHeight(last);
}

}  // namespace

void TextColumn::addParagraph(const QString& text, const QFont& font, qreal spaceBefore,
                              Qt::Alignment alignment) {
    const auto layout = LaidOut(text, font, m_pageSize.width(), alignment);
    // The lines that land on one page are kept together.
    int first = 0;
    qreal firstTop = 0;
    std::size_t firstPage = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const qreal top = topOfNextPiece(LineHeight(layout->lineAt(i)), i == 0 ? spaceBefore : 0);
        const std::size_t page = m_pages.size() - 1;
        if (i > 0 && page != firstPage) place(*layout, first, i - first, 0, firstTop, firstPage);
        if (i == 0 || page != firstPage) {
            first = i;
            firstTop = top;
            firstPage = page;
        }
    }
    place(*layout, first, layout->lineCount() - first, 0, firstTop, firstPage);
}

void TextColumn::addRow(std::span<const TextCell> cells, const QFont& font, qreal spaceBefore) {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal height = 0;
    for (const TextCell& cell : cells) {
        layouts.push_back(LaidOut(cell.text, font, cell.width, cell.alignment));
        height = qMax(height, LayoutHeight(*layouts.back()));
    }
    const qreal top = topOfNextPiece(height, spaceBefore);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        place(*layouts[i], 0, layouts[i]->lineCount(), cells[i].x, top, m_pages.size() - 1);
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
// page `page`, the first line's top at `top`: one run for each font, which
// the writer puts down as one piece of text.
void TextColumn::place(const QTextLayout& layout, int firstLine, int lineCount, qreal x, qreal top,
                       std::size_t page) {
    const QPointF offset(x, top - layout.lineAt(firstLine).y());
    GlyphsByFont glyphs;
    for (int i = firstLine; i < firstLine + lineCount; ++i) {
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) glyphs.add(run);
    }
    for (const QGlyphRun& run : glyphs.runs()) m_pages[page].push_back({offset, run});
}

}  // namespace brodelia

#include "pdf/textcolumn.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtMath>
#include <array>
#include <vector>

namespace brodelia {
namespace {

constexpr int kColumnWidth = 300;
constexpr int kLinesPerPage = 10;
// The image is wider than the column, so ink outside the column shows.
constexpr int kImageWidth = 2 * kColumnWidth;

QFont ColumnFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(20);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int LineHeight() { return qCeil(QFontMetricsF(ColumnFont()).lineSpacing()); }

// A page a little taller than kLinesPerPage lines, so rounding moves no line.
QSizeF PageSize() { return QSizeF(kColumnWidth, kLinesPerPage * LineHeight() + LineHeight() / 2); }

// `count` lines of text, each a short horizontal stroke ("一"), so every
// line shows as a band of ink of its own.
QString Strokes(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << QString::fromUtf16(u"一一一");
    return lines.join(u'\n');
}

QImage Painted(const TextColumn& column, int page) {
    QImage image(kImageWidth, qCeil(PageSize().height()), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    column.paintPage(painter, page, QPointF(0, 0));
    return image;
}

bool RowInked(const QImage& image, int y, int fromX = 0) {
    const uchar* row = image.constScanLine(y);
    for (int x = fromX; x < image.width(); ++x) {
        if (row[x] < 128) return true;
    }
    return false;
}

// The tops of the bands of inked rows on a page, top to bottom.
std::vector<int> InkBands(const QImage& image) {
    std::vector<int> tops;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool inked = RowInked(image, y);
        if (inked && !inBand) tops.push_back(y);
        inBand = inked;
    }
    return tops;
}

std::vector<int> LinesPerPage(const TextColumn& column) {
    std::vector<int> lines;
    for (int page = 0; page < column.pageCount(); ++page) {
        lines.push_back(int(InkBands(Painted(column, page)).size()));
    }
    return lines;
}

TEST(TextColumn, FlowsAParagraphLineByLineOntoFurtherPagesLosingNone) {
    struct FlowCase {
        const char* name;
        int lines;
        std::vector<int> perPage;
    };
    const std::array cases = {
        FlowCase{"one line", 1, {1}},
        FlowCase{"a page exactly", kLinesPerPage, {kLinesPerPage}},
        FlowCase{"one line over a page", kLinesPerPage + 1, {kLinesPerPage, 1}},
        FlowCase{"three pages", 2 * kLinesPerPage + 3, {kLinesPerPage, kLinesPerPage, 3}},
    };
    for (const FlowCase& c : cases) {
        TextColumn column(PageSize());
        column.addParagraph(Strokes(c.lines), ColumnFont(), 0);
        EXPECT_EQ(LinesPerPage(column), c.perPage) << c.name;
    }
}

TEST(TextColumn, AFollowingParagraphGoesOnWhereTheLastEndsAndItsSpaceOnlyMidPage) {
    TextColumn column(PageSize());
    column.addParagraph(Strokes(kLinesPerPage - 2), ColumnFont(), 0);
    column.addParagraph(Strokes(4), ColumnFont(), LineHeight() * 0.75);
    ASSERT_EQ(LinesPerPage(column), (std::vector<int>{kLinesPerPage - 1, 3}));
    // Without the space before it, ten lines would have fitted on the first
    // page; the lines carried over start at the top of the next, as the first did.
    EXPECT_EQ(InkBands(Painted(column, 1)).front(), InkBands(Painted(column, 0)).front());
}

TEST(TextColumn, KeepsARowWholeOnTheNextPageWhenItDoesNotFitBelow) {
    TextColumn column(PageSize());
    column.addParagraph(Strokes(kLinesPerPage - 1), ColumnFont(), 0);
    const std::array cells = {TextCell{QString::fromUtf16(u"一"), 0, 100},
                              TextCell{Strokes(2), 150, 150}};
    column.addRow(cells, ColumnFont(), 0);
    EXPECT_EQ(LinesPerPage(column), (std::vector<int>{kLinesPerPage - 1, 2}));
    const QImage next = Painted(column, 1);
    const int firstLine = InkBands(next).front();
    EXPECT_TRUE(RowInked(next, firstLine + 1)) << "the caption beside the first line";
}

TEST(TextColumn, BreaksAWordLongerThanTheColumnAtItsEdge) {
    TextColumn column(PageSize());
    column.addParagraph(QString(60, u'W'), ColumnFont(), 0);
    const QImage page = Painted(column, 0);
    EXPECT_GE(InkBands(page).size(), 2u);
    for (int y = 0; y < page.height(); ++y) {
        ASSERT_FALSE(RowInked(page, y, kColumnWidth + 1)) << "ink beyond the column in row " << y;
    }
}

TEST(TextColumn, SetsARightAlignedCellAgainstItsRightEdge) {
    TextColumn column(PageSize());
    const std::array cells = {TextCell{QStringLiteral("12"), 100, 200, Qt::AlignRight}};
    column.addRow(cells, ColumnFont(), 0);
    const QImage page = Painted(column, 0);
    int left = kImageWidth;
    int right = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            if (page.pixelColor(x, y).lightness() < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    EXPECT_GT(left, 200);
    EXPECT_LE(right, kColumnWidth);
    EXPECT_GT(right, kColumnWidth - 10);
}

}  // namespace
}  // namespace brodelia

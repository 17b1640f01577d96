/*
 * Builds the title page, the list of dishes and each recipe as a text column, from sizes in points
 * that dots() turns into device pixels. The constructor settles the column's size and the fonts
 * used again and again; the methods then only read them and return a new column each. The list of
 * dishes needs the first page of every recipe, so the caller lays out the recipes before it.
 */
#include "cookbookpages.h"

#include <array>

#include "common/programname.h"
#include "exchange/recipetexts.h"
#include "store/fieldcaptions.h"

namespace brodelia {

namespace {

const QString kFontFamily = QStringLiteral("IPAPGothic");
const QString kTitle = QStringLiteral("レシピ集");
const QString kDishCount = QStringLiteral("%1品");
const QString kContentsTitle = QStringLiteral("目次");
const QString kIngredientsHeading = QStringLiteral("材料（4人分）");

// Sizes and spaces in points.
constexpr qreal kBodyPoints = 10.5;
constexpr qreal kHeadingPoints = 21;
constexpr qreal kSectionPoints = 15.75;
constexpr qreal kTitlePoints = 36;
constexpr qreal kProgramNamePoints = 16;
constexpr qreal kDishCountPoints = 14;
constexpr qreal kPageNumberPoints = 9;
// Twice the page number's size, 18 points, comes off the height of every column.
constexpr qreal kFooterPoints = 2 * kPageNumberPoints;
constexpr qreal kTitleTop = 110;
constexpr qreal kTitleGap = 12;
constexpr qreal kHeadingGap = 9;
constexpr qreal kSectionGap = 13;
constexpr qreal kTextGap = 6;
constexpr qreal kRowGap = 4.5;
constexpr qreal kContentsRowGap = 3;
constexpr qreal kCellPadding = 3;
constexpr qreal kCaptionColumn = 54;
constexpr qreal kPageNumberColumn = 60;

}  // namespace

// dots() and font() read m_dotsPerPoint while the other members are being set up, so it must stay
// declared first in the class. At 4 dots to the point the footer takes 72 pixels off the column's
// height.
CookbookPages::CookbookPages(QSizeF printableSize, qreal dotsPerPoint)
    : m_dotsPerPoint(dotsPerPoint),
      m_printableSize(printableSize),
      m_columnSize(printableSize.width(), printableSize.height() - dots(kFooterPoints)),
      m_body(font(kBodyPoints)),
      m_heading(font(kHeadingPoints, true)),
      m_section(font(kSectionPoints, true)),
      m_pageNumber(font(kPageNumberPoints)) {}

// Begins exactly where the column ends, so the page number stands below the text.
QRectF CookbookPages::footer() const {
    return QRectF(QPointF(0, m_columnSize.height()),
                  QSizeF(m_printableSize.width(), dots(kFooterPoints)));
}

QFont CookbookPages::font(qreal points, bool bold) const {
    QFont font(kFontFamily);
    // Set in pixels because the columns are measured in device pixels: 10.5 points at 4 dots to
    // the point give 42. Other scales are rounded to the nearest whole pixel.
    font.setPixelSize(qRound(dots(points)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// These three fonts are used nowhere else, so they are made here and not kept as members.
TextColumn CookbookPages::title(int recipeCount) const {
    TextColumn column(m_columnSize);
    column.addParagraph(kTitle, font(kTitlePoints), dots(kTitleTop), Qt::AlignHCenter);
    column.addParagraph(kProgramName, font(kProgramNamePoints), dots(kTitleGap), Qt::AlignHCenter);
    column.addParagraph(kDishCount.arg(recipeCount), font(kDishCountPoints), dots(kTitleGap),
                        Qt::AlignHCenter);
    return column;
}

TextColumn CookbookPages::contents(const RecipeTable& table,
                                   const std::vector<int>& firstPages) const {
    // The number of rows comes from `firstPages`, not from the table, which must hold at least
    // that many recipes.
    TextColumn column(m_columnSize);
    column.addParagraph(kContentsTitle, m_heading, 0);
    const qreal numberWidth = dots(kPageNumberColumn);
    // The last 60 points of the width are kept for the page numbers, aligned right; the names get
    // the rest.
    const qreal nameWidth = m_columnSize.width() - numberWidth;
    for (std::size_t i = 0; i < firstPages.size(); ++i) {
        const std::array cells = {
            TextCell{ShortFieldText(table.fieldView(int(i) + 1, RecipeField::Name)), 0, nameWidth},
            TextCell{QString::number(firstPages[i]), nameWidth, numberWidth, Qt::AlignRight}};
        column.addRow(cells, m_body, dots(i == 0 ? kHeadingGap : kContentsRowGap));
    }
    return column;
}

TextColumn CookbookPages::recipe(const RecipeTable& table, int k) const {
    const auto shortText = [&](RecipeField f) { return ShortFieldText(table.fieldView(k, f)); };
    const auto longText = [&](RecipeField f) { return LongFieldText(table.fieldView(k, f)); };
    TextColumn column(m_columnSize);
    column.addParagraph(shortText(RecipeField::Name), m_heading, 0);

    // At 4 dots to the point the values begin at 216. The caption's cell begins at 12 and is 216 -
    // 24 = 192 wide, so it ends at 204, one padding short of the value.
    const qreal valueX = dots(kCaptionColumn);
    const qreal valueWidth = m_columnSize.width() - valueX;
    const std::array<std::pair<QString, QString>, 4> values = {
        std::pair{kGenreCaption, shortText(RecipeField::Genre)},
        std::pair{kCaloriesCaption, WithUnit(shortText(RecipeField::Calories), kCaloriesUnit)},
        std::pair{kSaltCaption, WithUnit(shortText(RecipeField::Salt), kSaltUnit)},
        std::pair{kUnitsCaption, shortText(RecipeField::ExchangeUnits)}};
    // All four rows are added, also when a value is empty. The first one stands further off, to
    // part the rows from the recipe's name.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::array cells = {
            TextCell{values[i].first, dots(kCellPadding), valueX - dots(2 * kCellPadding)},
            TextCell{values[i].second, valueX, valueWidth}};
        column.addRow(cells, m_body, dots(i == 0 ? kHeadingGap : kRowGap));
    }

    addSection(column, kIngredientsHeading, longText(RecipeField::Ingredients));
    addSection(column, kMethodCaption, longText(RecipeField::Method));
    const QString memo = longText(RecipeField::Memo);
    // Only the memo goes without its heading when it is empty; the ingredients and the method keep
    // theirs.
    if (!memo.isEmpty()) addSection(column, kMemoCaption, memo);
    return column;
}

void CookbookPages::addSection(TextColumn& column, const QString& heading,
                               const QString& text) const {
    // The wider gap stands above the heading, 13 points against 6 below it, so the heading reads
    // as part of the text it opens.
    column.addParagraph(heading, m_section, dots(kSectionGap));
    column.addParagraph(text, m_body, dots(kTextGap));
}

}  // namespace brodelia

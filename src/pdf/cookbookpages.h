#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "pdf/textcolumn.h"
#include "store/recipetable.h"

namespace brodelia {

// The text of the cookbook's pages, in the cookbook's fonts and spacing: a
// column over the printable area of `printableSize` device pixels at
// `dotsPerPoint`, the page number in a footer below it. The fonts are the
// pages' own: give each thread that lays out pages its own CookbookPages.
class CookbookPages {
public:
    CookbookPages(QSizeF printableSize, qreal dotsPerPoint);

    QSizeF columnSize() const { return m_columnSize; }
    QRectF footer() const;
    const QFont& pageNumberFont() const { return m_pageNumber; }

    TextColumn title(int recipeCount) const;
    // The dishes and the page each begins on, `firstPages[i]` for recipe i + 1.
    TextColumn contents(const RecipeTable& table, const std::vector<int>& firstPages) const;
    TextColumn recipe(const RecipeTable& table, int k) const;

private:
    QFont font(qreal points, bool bold = false) const;
    qreal dots(qreal points) const { return points * m_dotsPerPoint; }
    void addSection(TextColumn& column, const QString& heading, const QString& text) const;

    qreal m_dotsPerPoint;
    QSizeF m_printableSize;
    QSizeF m_columnSize;
    QFont m_body;
    QFont m_heading;
    QFont m_section;
    QFont m_pageNumber;
};

}  // namespace brodelia

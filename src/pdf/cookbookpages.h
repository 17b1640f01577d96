#pragma once

#include <QFont>
#include <QSizeF>
#include <vector>

#include "pdf/textcolumn.h"
#include "store/recipetable.h"

namespace brodelia {

// The text of the cookbook's pages, in the cookbook's fonts and spacing, laid
// out in columns of `pageSize` device pixels at `dotsPerPoint`. The fonts are
// the pages' own: give each thread that lays out pages its own CookbookPages.
class CookbookPages {
public:
    CookbookPages(QSizeF pageSize, qreal dotsPerPoint);

    TextColumn title(int recipeCount) const;
    // The dishes and the page each begins on, `firstPages[i]` for recipe i + 1.
    TextColumn contents(const RecipeTable& table, const std::vector<int>& firstPages) const;
    TextColumn recipe(const RecipeTable& table, int k) const;

private:
    QFont font(qreal points, bool bold = false) const;
    qreal dots(qreal points) const { return points * m_dotsPerPoint; }
    void addSection(TextColumn& column, const QString& heading, const QString& text) const;

    QSizeF m_pageSize;
    qreal m_dotsPerPoint;
    QFont m_body;
    QFont m_heading;
    QFont m_section;
};

}  // namespace brodelia

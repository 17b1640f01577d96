#pragma once

#include <QByteArray>

#include "store/recipetable.h"

namespace brodelia {

// The collection as a printable A4 cookbook in PDF: a title page, the list of
// dishes with the page each begins on, then every recipe on a page of its own
// (more where its text is longer than a page) with its name, genre, calories,
// salt and units, ingredients, method and memo, page numbers at the foot, the
// Japanese fonts embedded. Needs a QGuiApplication, no window.
QByteArray CookbookPdf(const RecipeStore& store);

}  // namespace brodelia

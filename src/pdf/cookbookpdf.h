#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <optional>

#include "common/workcontrol.h"
#include "store/recipetable.h"

class QPagedPaintDevice;

namespace brodelia {

// What a cookbook holds: the whole book, or only the pages of its recipes
// (a recipe printed on its own).
enum class CookbookParts { Whole, RecipesOnly };

// The cookbook's page: A4 portrait inside its margins.
QPageLayout CookbookPageLayout();

// The collection as a printable A4 cookbook in PDF: a title page, the list of
// dishes with the page each begins on, then every recipe on a page of its own
// (more where its text is longer than a page) with its name, genre, calories,
// salt and units, ingredients, method and memo, page numbers at the foot, the
// Japanese fonts embedded. Needs a QGuiApplication, no window.
QByteArray CookbookPdf(const RecipeStore& store);
// The same on pages of `layout`, reporting to `control` (when given) and
// giving nothing once it is cancelled.
std::optional<QByteArray> CookbookPdf(const RecipeStore& store, CookbookParts parts,
                                      const QPageLayout& layout, WorkControl* control);

// Lays the cookbook out for the printable area and resolution of `device` (a
// printer, a PDF writer), then paints it there page after page. Nothing is
// painted before every recipe is laid out. Progress goes to `control`, one step
// for each recipe laid out and one for each painted; a cancel stops the work at
// the next recipe and returns false, the pages painted so far left on the device.
// A device that cannot be painted on also gives false.
bool PaintCookbook(QPagedPaintDevice& device, const RecipeStore& store, CookbookParts parts,
                   WorkControl* control);

}  // namespace brodelia

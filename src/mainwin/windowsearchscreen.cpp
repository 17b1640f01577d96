/*
 * Passes the calls of the search on to the screen and the record display; only setPositionValue
 * adds something of its own, the range.
 */
#include "windowsearchscreen.h"

#include "recipescreen.h"
#include "recorddisplay.h"

namespace brodelia {

QString WindowSearchScreen::boxText(ScreenBox box) const { return m_screen.boxText(box); }

void WindowSearchScreen::setBoxText(ScreenBox box, const QString& text) {
    m_screen.setBoxText(box, text);
}

void WindowSearchScreen::addResultName(const QString& name) { m_screen.addToResultList(name); }

int WindowSearchScreen::resultCount() const { return m_screen.resultListCount(); }

void WindowSearchScreen::setHitCount(const QString& caption) { m_screen.setHitCountText(caption); }

void WindowSearchScreen::setPositionValue(int value) {
    // With 12 recipes the range becomes 1 to 12. The count is read from the store at each call, so
    // it is never out of date here.
    m_screen.setPositionMaximum(m_store.RecipeCount);
    m_screen.setPositionMinimum(1);
    m_screen.setPositionValue(value);
}

void WindowSearchScreen::ShowRecord() { m_display.ShowRecord(); }

void WindowSearchScreen::RefreshCounter() { m_display.RefreshCounter(); }

}  // namespace brodelia

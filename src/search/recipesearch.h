#pragma once

#include <QString>
#include <QtGlobal>

#include "common/screentext.h"
#include "search/searchcriteria.h"

namespace brodelia {

class SearchScreen;

// The criteria search and the pick of a name from either list. The main window
// owns one instance; its ClearScreen sets CriteriaCaptured to 0 so that the
// next search reads its criteria from the screen again.
class RecipeSearch {
public:
    // Non-zero while the held criteria are to be reused instead of read afresh:
    // set by a capture and by a list pick, cleared at the end of every scan.
    qint16 CriteriaCaptured = 0;

    const SearchCriteria& criteria() const { return m_criteria; }

    // Captures the criteria unless they are held already, then scans.
    void RunSearch(SearchScreen& screen);

    // Copies the 21 box texts verbatim and marks them captured.
    void CaptureCriteria(const ScreenText& screen);

    // Adds every match to the result list, makes the last one current and
    // reports the outcome by the number of entries the result list now holds.
    void ScanRecipes(SearchScreen& screen);

    // Makes the recipe named by a list entry current, through the position
    // control; the highest index of that name wins.
    void SelectListedName(SearchScreen& screen, const QString& pickedText);

private:
    void addMatches(SearchScreen& screen) const;
    void reportSingleMatch(SearchScreen& screen) const;
    void reportSeveralMatches(SearchScreen& screen, int count) const;
    void reportNoMatch(SearchScreen& screen);

    SearchCriteria m_criteria;
};

}  // namespace brodelia

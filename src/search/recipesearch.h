#pragma once

#include <QString>
#include <QtGlobal>

#include "common/messagebox.h"
#include "common/screentext.h"
#include "screen/recorddisplay.h"
#include "search/searchcriteria.h"

namespace brodelia {

// The criteria search and the pick of a name from either list, over the
// recipes and the screen of a RecordDisplay. clearScreen forgets the held
// criteria, so that the next search reads them from the screen again.
class RecipeSearch {
public:
    const SearchCriteria& criteria() const { return m_criteria; }

    // Non-zero while the held criteria are to be reused instead of read afresh:
    // set by a capture and by a list pick, cleared at the end of every scan.
    qint16 criteriaCaptured() const { return m_criteriaCaptured; }
    void forgetCriteria() { m_criteriaCaptured = 0; }

    // Captures the criteria unless they are held already, then scans.
    void runSearch(RecordDisplay& display, MessageBox& box);

    // Copies the 21 box texts verbatim and marks them captured.
    void captureCriteria(const ScreenText& screen);

    // Adds every match to the result list, makes the last one current and
    // reports the outcome by the number of entries the result list now holds.
    void scanRecipes(RecordDisplay& display, MessageBox& box);

    // Makes the recipe named by a list entry current, through the position
    // control; the highest index of that name wins.
    void selectListedName(RecordDisplay& display, const QString& pickedText);

private:
    void addMatches(RecordDisplay& display) const;
    void reportSingleMatch(RecordDisplay& display, MessageBox& box) const;
    void reportSeveralMatches(RecordDisplay& display, MessageBox& box, int count) const;
    void reportNoMatch(RecordDisplay& display, MessageBox& box);

    SearchCriteria m_criteria;
    qint16 m_criteriaCaptured = 0;
};

}  // namespace brodelia

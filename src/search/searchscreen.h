#pragma once

#include <QString>

#include "common/messagebox.h"
#include "common/screentext.h"
#include "store/recipetable.h"

namespace brodelia {

// What the search and the list selection need from the main window.
class SearchScreen : public ScreenText {
public:
    virtual RecipeStore& store() = 0;                      // table, RecipeCount, CurrentIndex
    virtual void addResultName(const QString& name) = 0;   // into cboSearchResalt (sorted)
    virtual int resultCount() const = 0;                   // entries in cboSearchResalt
    virtual void setHitCount(const QString& caption) = 0;  // pnlGaitou
    // vsbCookMain: Max = RecipeCount, then Min = 1, then Value = value; a different value
    // runs the change handler inside this call.
    virtual void setPositionValue(int value) = 0;
    virtual void ShowRecord() = 0;
    virtual void RefreshCounter() = 0;
    virtual MessageBox& messageBox() = 0;
};

}  // namespace brodelia

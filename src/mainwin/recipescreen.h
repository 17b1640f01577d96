#pragma once

#include <QString>
#include <QStringList>

#include "common/screentext.h"

namespace brodelia {

// The main window as its commands see it: the boxes (ScreenText), the two
// lists, the counter, the hit count and the hidden position control.
class RecipeScreen : public ScreenText {
public:
    // pnlCount.
    virtual void setCounterText(const QString& caption) = 0;
    // pnlGaitou.
    virtual void setHitCountText(const QString& caption) = 0;

    // cboNameSearch and cboSearchResalt; entries go to their sorted place.
    // The name list is always filled whole.
    virtual void setNameList(const QStringList& names) = 0;
    virtual void clearResultList() = 0;
    virtual void addToResultList(const QString& name) = 0;
    virtual int resultListCount() const = 0;

    // vsbCookMain. Setting a value different from the one it holds, or a range
    // that moves it, runs the change handler inside the call.
    virtual void setPositionMaximum(int maximum) = 0;
    virtual void setPositionMinimum(int minimum) = 0;
    virtual void setPositionValue(int value) = 0;
};

}  // namespace brodelia

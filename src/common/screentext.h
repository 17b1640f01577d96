#pragma once

#include <QString>

#include "screenbox.h"

namespace brodelia {

// The main window's text boxes as the subsystems see them. Line breaks in the
// multi-line boxes are delivered and taken as CR LF.
class ScreenText {
public:
    virtual ~ScreenText() = default;
    virtual QString boxText(ScreenBox box) const = 0;
    virtual void setBoxText(ScreenBox box, const QString& text) = 0;
};

}  // namespace brodelia

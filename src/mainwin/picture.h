#pragma once

#include <QIcon>
#include <QString>

namespace brodelia {

// The picture called `name` in the program's resources (":/icons/NAME.pixels")
// together with its NAME@2x.pixels, so a screen scaled by more than one draws it
// from the larger one, whatever the scale was when the picture was made.
QIcon Picture(const QString& name);

}  // namespace brodelia

#pragma once

#include <QIcon>
#include <QString>

namespace brodelia {

// The picture of the resource at `path` (":/icons/NAME.png") together with its
// NAME@2x.png, so a screen scaled by more than one draws it from the larger one,
// whatever the scale was when the picture was made.
QIcon Picture(const QString& path);

}  // namespace brodelia

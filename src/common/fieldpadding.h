#pragma once

#include <QString>

namespace brodelia {

// A stored field as a box shows it: without the spaces (U+0020) that fill the
// field up to its width. Storing pads it again.
QString WithoutPadding(const QString& field);

}  // namespace brodelia

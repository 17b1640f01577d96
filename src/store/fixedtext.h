#pragma once

#include <QString>
#include <QStringView>

namespace brodelia {

// The fixed-width rule of every field: the text left-aligned, cut to the first
// `width` characters, or followed by spaces (U+0020) up to the width. Nothing
// else is changed.
QString FixedText(QStringView text, int width);

}  // namespace brodelia

#pragma once

#include <QStringView>

#include "cp932codec.h"

namespace brodelia {

// Measures a box's text in the bytes of code page 932 the database file keeps
// it in, and makes an insertion fit a field's width. A line break of a
// multi-line box (U+2029 or U+2028) counts as the CR LF it is stored as.
class FieldFit {
public:
    qsizetype bytes(QStringView text);

    // How many of the `added` characters that end at `end` of `text` can stay
    // so that the text fits in `width` bytes: the last ones go first, and a
    // surrogate pair goes whole.
    qsizetype keptOfInsertion(QStringView text, qsizetype end, qsizetype added, qsizetype width);

private:
    Cp932Codec m_codec;
};

}  // namespace brodelia

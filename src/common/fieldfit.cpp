/*
 * Counts a text's encoded bytes, and trims an insertion from its end by subtracting what each
 * removed character took, so the whole text is encoded only once.
 */
#include "fieldfit.h"

namespace brodelia {

namespace {

bool IsLineBreak(QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

}  // namespace

qsizetype FieldFit::bytes(QStringView text) {
    qsizetype lineBreaks = 0;
    for (const QChar c : text) lineBreaks += IsLineBreak(c) ? 1 : 0;
    // The encoder writes one "?" for a line break; CR LF has one byte more.
    return m_codec.encode(text).size() + lineBreaks;
}

qsizetype FieldFit::keptOfInsertion(QStringView text, qsizetype end, qsizetype added,
                                    qsizetype width) {
    qsizetype total = bytes(text);
    const qsizetype start = end - added;
    qsizetype kept = end;
    while (kept > start && total > width) {
        // A pair encodes as one "?", so it is measured whole: its halves apart would subtract 2
        // bytes instead of 1.
        const bool pair = kept - 2 >= start && text[kept - 1].isLowSurrogate() &&
                          text[kept - 2].isHighSurrogate();
        const qsizetype step = pair ? 2 : 1;
        total -= bytes(text.sliced(kept - step, step));
        kept -= step;
    }
    // This can be 0 with the text still too wide, when the rest alone exceeds the width.
    return kept - start;
}

}  // namespace brodelia

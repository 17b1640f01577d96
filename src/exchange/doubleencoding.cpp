#include "doubleencoding.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brodelia {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; 0 where the byte has
// none and Latin-1's control character stands for it.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte Windows-1252 (or Latin-1, for the bytes it leaves unassigned) gives
// the character, for the characters of bytes 0x80 and above.
std::optional<unsigned char> HighByte(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0xA0 && u <= 0xFF) return static_cast<unsigned char>(u);
    if (u >= 0x80 && u <= 0x9F) return static_cast<unsigned char>(u);
    const auto* found = std::find(kWindows1252High.begin(), kWindows1252High.end(), u);
    if (u == 0 || found == kWindows1252High.end()) return std::nullopt;
    return static_cast<unsigned char>(0x80 + (found - kWindows1252High.begin()));
}

// How many continuation bytes a UTF-8 sequence led by `lead` has, and the
// range its first one must fall in (no overlong form, no surrogate, nothing
// past U+10FFFF); 0 for a byte that leads no sequence of more than one byte.
struct SequenceShape {
    int continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {2};
    if (lead == 0xF0) return {3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {3};
    if (lead == 0xF4) return {3, 0x80, 0x8F};
    return {0};
}

// The UTF-8 sequence the characters from `at` were made from, or nothing.
std::optional<QByteArray> SequenceAt(const QString& text, qsizetype at) {
    const std::optional<unsigned char> lead = HighByte(text[at]);
    if (!lead) return std::nullopt;
    const SequenceShape shape = ShapeOf(*lead);
    if (shape.continuations == 0 || at + shape.continuations >= text.size()) return std::nullopt;
    QByteArray bytes(1, char(*lead));
    for (int k = 1; k <= shape.continuations; ++k) {
        const std::optional<unsigned char> next = HighByte(text[at + k]);
        const unsigned char low = k == 1 ? shape.low : 0x80;
        const unsigned char high = k == 1 ? shape.high : 0xBF;
        if (!next || *next < low || *next > high) return std::nullopt;
        bytes += char(*next);
    }
    // A C1 control character is no text a site meant.
    if (*lead == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0) return std::nullopt;
    return bytes;
}

// Whether the text shows the marks of UTF-8 read as Windows-1252: the
// sequences of "Â" and "Ã" (U+0080 to U+00FF), of "â" (the dashes, the curly
// quotes) and of "ã" (kana, and the ideographic space). Where it does, the whole text was so
// written; where it does not, a pair such as "É’" is taken as it stands.
bool ShowsDoubleEncoding(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if ((c == 0xC2 || c == 0xC3 || c == 0xE2 || c == 0xE3) && SequenceAt(text, at)) return true;
    }
    return false;
}

}  // namespace

QString WithoutDoubleEncoding(const QString& text) {
    if (!ShowsDoubleEncoding(text)) return text;
    QString read;
    read.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const std::optional<QByteArray> sequence = SequenceAt(text, at);
        if (sequence) {
            read += QString::fromUtf8(*sequence);
            at += sequence->size();
        } else {
            read += text[at++];
        }
    }
    return read;
}

}  // namespace brodelia

#include "recordcodec.h"

#include <QChar>
#include <algorithm>

namespace brodelia {

namespace {

// The most bytes a code page 932 encoder gives for the character that starts
// at `unit`: one for ASCII and half-width katakana, two for any other.
int mostBytes(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xFF61 && unit <= 0xFF9F)) return 1;
    return 2;
}

// A prefix of a field's text and the most bytes its characters can encode to.
struct BudgetPrefix {
    QStringView text;
    int mostBytes = 0;      // the sum of mostBytes() over the prefix
    int lastCharBytes = 0;  // mostBytes() of its last character
};

// The shortest prefix of `text` that may encode to `width` bytes or more,
// never ending between the two halves of a surrogate pair. A field's text is
// often full-width, and then only half of it can reach the file.
BudgetPrefix budgetPrefix(QStringView text, int width) {
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    BudgetPrefix prefix;
    qsizetype used = 0;
    while (used < size && prefix.mostBytes < width) {
        const bool pair = QChar::isHighSurrogate(units[used]) && used + 1 < size &&
                          QChar::isLowSurrogate(units[used + 1]);
        prefix.lastCharBytes = pair ? 1 : mostBytes(units[used]);
        prefix.mostBytes += prefix.lastCharBytes;
        used += pair ? 2 : 1;
    }
    prefix.text = text.left(used);
    return prefix;
}

// The number of leading bytes of `bytes` that hold whole characters and fit in
// `width`. The bytes are code page 932 as the codec produced them, so walking
// from the front tells lead bytes from trail bytes.
qsizetype wholeCharacterBytes(const QByteArray& bytes, qsizetype width) {
    qsizetype kept = 0;
    while (kept < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[kept]);
        const qsizetype length = Cp932Codec::isLeadByte(byte) ? 2 : 1;
        if (kept + length > width) break;
        kept += length;
    }
    return kept;
}

}  // namespace

void RecordCodec::encode(const RecipeRecord& record, char* out) {
    for (RecipeField field : kAllFields) {
        encodeField(record.field(field), out + FieldOffset(field), FieldWidth(field));
    }
}

void RecordCodec::decode(const char* bytes, RecipeRecord& record) {
    for (RecipeField field : kAllFields) {
        const QByteArrayView fieldBytes(bytes + FieldOffset(field), FieldWidth(field));
        record.setField(field, m_codec.decode(fieldBytes));
    }
}

void RecordCodec::encodeField(QStringView text, char* out, int width) {
    const BudgetPrefix prefix = budgetPrefix(text, width);
    QByteArray bytes = m_codec.encode(prefix.text);
    qsizetype kept = 0;
    if (bytes.size() == prefix.mostBytes) {
        // Every character took its most bytes, so only the last one can cross
        // the budget, and then it is a two-byte character cut in half.
        kept = prefix.mostBytes > width ? prefix.mostBytes - prefix.lastCharBytes : bytes.size();
    } else {
        // Some character became a one-byte "?". Code page 932 keeps no state
        // between characters, so the bytes of the whole text begin with those
        // of the prefix; when the prefix fell short, the rest is needed too.
        if (prefix.text.size() < text.size()) bytes = m_codec.encode(text);
        kept = wholeCharacterBytes(bytes, width);
    }
    std::copy_n(bytes.constData(), kept, out);
    // The byte of a character cut in half, or the room left where a character
    // became a shorter "?", is written as a space.
    std::fill(out + kept, out + width, ' ');
}

}  // namespace brodelia

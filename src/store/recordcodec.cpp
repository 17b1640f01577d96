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

// The shortest prefix of `text` that may encode to `width` bytes or more,
// never ending between the two halves of a surrogate pair. A field's text is
// often full-width, and then only half of it can reach the file.
QStringView budgetPrefix(QStringView text, int width) {
    qsizetype units = 0;
    int bytes = 0;
    while (units < text.size() && bytes < width) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() &&
                          text[units + 1].isLowSurrogate();
        bytes += pair ? 1 : mostBytes(text[units].unicode());
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

// The number of leading bytes of `bytes` that hold whole characters and fit in
// `width`. The bytes are code page 932 as the codec produced them, so walking
// from the front tells lead bytes from trail bytes.
qsizetype wholeCharacterBytes(const QByteArray& bytes, qsizetype width) {
    qsizetype kept = 0;
    while (kept < bytes.size()) {
        const qsizetype length =
            Cp932Codec::isLeadByte(static_cast<unsigned char>(bytes[kept])) ? 2 : 1;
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
    // Code page 932 keeps no state between characters, so the bytes of a
    // prefix are a prefix of the bytes of the whole text. Only when characters
    // became a one-byte "?" can the prefix fall short; then the whole text is
    // encoded.
    const QStringView prefix = budgetPrefix(text, width);
    QByteArray bytes = m_codec.encode(prefix);
    if (bytes.size() < width && prefix.size() < text.size()) bytes = m_codec.encode(text);

    const qsizetype kept = wholeCharacterBytes(bytes, width);
    std::copy_n(bytes.constData(), kept, out);
    // The byte of a character cut in half, or the room left where a character
    // became a shorter "?", is written as a space.
    std::fill(out + kept, out + width, ' ');
}

}  // namespace brodelia

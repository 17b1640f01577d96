#include "recordcodec.h"

#include <algorithm>

namespace brodelia {

namespace {

// The number of leading bytes of `bytes` that hold whole characters and fit in
// `width`. The bytes are code page 932 as the codec produced them, so walking
// from the front tells lead bytes from trail bytes.
qsizetype wholeCharacterBytes(const QByteArray& bytes, qsizetype width) {
    qsizetype kept = 0;
    while (kept < bytes.size()) {
        const qsizetype length = Cp932Codec::isLeadByte(static_cast<unsigned char>(bytes[kept])) ? 2 : 1;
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
    const QByteArray bytes = m_codec.encode(text);
    const qsizetype kept = wholeCharacterBytes(bytes, width);
    std::copy_n(bytes.constData(), kept, out);
    // The byte of a character cut in half, or the room left where a character
    // became a shorter "?", is written as a space.
    std::fill(out + kept, out + width, ' ');
}

}  // namespace brodelia

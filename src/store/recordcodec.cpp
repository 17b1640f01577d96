#include "recordcodec.h"

#include <algorithm>

namespace brodelia {

void RecordCodec::encode(const RecipeRecord& record, char* out) {
    for (RecipeField field : kAllFields) encode(record, field, out);
}

void RecordCodec::encode(const RecipeRecord& record, RecipeField field, char* out) {
    encodeField(record.field(field), out + FieldOffset(field), FieldWidth(field));
}

void RecordCodec::decode(const char* bytes, RecipeRecord& record) {
    for (RecipeField field : kAllFields) {
        const QByteArrayView fieldBytes(bytes + FieldOffset(field), FieldWidth(field));
        // The field holds as many characters as its bytes at most: decoded in place.
        record.writeField(
            field, [&](char16_t* out, qsizetype) { return m_codec.decodeInto(fieldBytes, out); });
    }
}

void RecordCodec::encodeField(QStringView text, char* out, int width) {
    const qsizetype kept = m_codec.encodeWithin(text, out, width);
    // The byte of a character cut in half, or the room left where a character
    // became a shorter "?", is written as a space.
    std::fill(out + kept, out + width, ' ');
}

}  // namespace brodelia

#pragma once

#include "common/cp932codec.h"
#include "reciperecord.h"

namespace brodelia {

// Converts one record to and from its kRecordWidth bytes in the database file.
// Each field takes as many bytes as it has characters of width: its code page
// 932 form, cut to that many bytes. A cut that would split a two-byte character
// leaves the character out and writes a space in its byte instead. Reading
// decodes each field's bytes and stores the text by the fixed-width rule.
// One codec, and so one converter per direction, serves a whole load or save.
class RecordCodec {
public:
    // Fills `out`, exactly kRecordWidth bytes.
    void encode(const RecipeRecord& record, char* out);
    // Writes one field of `record` at its place in the record's bytes at `out`.
    void encode(const RecipeRecord& record, RecipeField field, char* out);

    // Reads `bytes`, exactly kRecordWidth bytes, into every field of `record`.
    void decode(const char* bytes, RecipeRecord& record);

private:
    void encodeField(QStringView text, char* out, int width);

    Cp932Codec m_codec;
};

}  // namespace brodelia

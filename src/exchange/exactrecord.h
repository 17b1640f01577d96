#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "common/cp932codec.h"
#include "store/recordcodec.h"

namespace brodelia {

// A text that a save writes back as exactly the given bytes: each byte below
// 0x80 as the ASCII character it is, each other byte as its escape unit, which
// the code page 932 codec encodes back to that byte. Code page 932 maps some characters from
// two byte sequences (the NEC and IBM duplicates); a save writes one of them,
// so a field held in the other can only come back through this form.
QString ByteText(QByteArrayView bytes);

// The fields whose text alone a save would not write as the bytes they came
// from, and the text that it would.
class ExactRecords {
public:
    // Which fields of `record` a save would write differently from `fileBytes`
    // (kRecordWidth bytes).
    std::array<bool, kFieldCount> differingFields(const RecipeRecord& record,
                                                  const char* fileBytes);

    // The text of one field that a save writes as exactly `bytes`, the field's
    // width: the decoded text where it is written so, else the ByteText.
    QString fieldText(RecipeField field, QByteArrayView bytes);

private:
    RecordCodec m_codec;
    Cp932Codec m_textCodec;
    RecipeRecord m_scratch;
    std::array<char, kRecordWidth> m_saved;
};

}  // namespace brodelia

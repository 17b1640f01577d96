/*
 * Tests whether text survives a save by encoding it into the shared buffer m_saved, as a save
 * would, and comparing that with the file's bytes.
 */
#include "exactrecord.h"

#include <algorithm>

namespace brodelia {

QString ByteText(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte < 0x80 ? char16_t(byte) : EscapedByteUnit(byte));
    }
    return text;
}

std::array<bool, kFieldCount> ExactRecords::differingFields(const RecipeRecord& record,
                                                            const char* fileBytes) {
    m_codec.encode(record, m_saved.data());
    std::array<bool, kFieldCount> differs{};
    for (RecipeField field : kAllFields) {
        const int offset = FieldOffset(field);
        differs[static_cast<int>(field)] = !std::equal(
            fileBytes + offset, fileBytes + offset + FieldWidth(field), m_saved.data() + offset);
    }
    return differs;
}

// Fields set by earlier calls stay in m_scratch and are encoded too, which does no harm because
// the comparison covers this field's slice of m_saved alone.
QString ExactRecords::fieldText(RecipeField field, QByteArrayView bytes) {
    const QString decoded = m_textCodec.decode(bytes);
    m_scratch.setField(field, decoded);
    m_codec.encode(m_scratch, m_saved.data());
    const char* saved = m_saved.data() + FieldOffset(field);
    // Returns what m_scratch holds after setField, since that is the text just encoded, not
    // `decoded`.
    if (std::equal(bytes.begin(), bytes.end(), saved)) return m_scratch.field(field).toString();
    return ByteText(bytes);
}

}  // namespace brodelia

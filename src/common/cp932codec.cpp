#include "cp932codec.h"

#include <QSysInfo>

namespace brodelia {

namespace {

const char* Utf16Name() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// A table entry is 0 while iconv has not been asked yet, otherwise kKnown with
// the answer in the low 16 bits: for the encoder the first byte in bits 0-7 and
// the second, if kTwoBytes, in bits 8-15; for the decoder the UTF-16 unit,
// with kTwoBytes when it takes two bytes of input. Two decoder entries go
// without kKnown: kLead for a byte that cannot decode on its own, and the
// escape unit of a byte that starts no character. iconv's own answer
// kInvalid never enters a table.
constexpr std::uint32_t kKnown = 1u << 16;
constexpr std::uint32_t kTwoBytes = 1u << 17;
constexpr std::uint32_t kLead = 1u << 18;
constexpr std::uint32_t kInvalid = 1u << 19;

constexpr std::size_t kUnits = 0x10000;
constexpr char kSubstitute = '?';

constexpr std::uint32_t kSubstituteEntry = kKnown | std::uint8_t(kSubstitute);

constexpr std::uint32_t EscapeEntry(unsigned char byte) { return EscapedByteUnit(byte); }

// How many units "?" stands for at a surrogate: two for a pair, one for a
// surrogate without its other half.
int SurrogateLength(const char16_t* unit, const char16_t* end) {
    const bool pair =
        QChar::isHighSurrogate(unit[0]) && unit + 1 < end && QChar::isLowSurrogate(unit[1]);
    return pair ? 2 : 1;
}

}  // namespace

Cp932Codec::Cp932Codec() : m_encoder("CP932", Utf16Name()), m_decoder(Utf16Name(), "CP932") {}

QByteArray Cp932Codec::encode(QStringView text) {
    // Every UTF-16 unit gives at most two bytes, so the whole text fits.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    out.truncate(encodeWithin(text, out.data(), out.size()));
    return out;
}

qsizetype Cp932Codec::encodeWithin(QStringView text, char* out, qsizetype width) {
    if (!m_encodedUnits) m_encodedUnits = std::make_unique<Entry[]>(kUnits);
    char* outPtr = out;
    char* const outEnd = out + width;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit < end && outPtr < outEnd) {
        Entry& slot = m_encodedUnits[*unit];
        if (!slot) {
            // Surrogates stay out of the table: code page 932 has nothing
            // outside the BMP, and a pair is one "?". An escape unit on its
            // own is the byte it was decoded from.
            if (QChar::isSurrogate(*unit)) {
                const int length = SurrogateLength(unit, end);
                *outPtr++ =
                    length == 1 && IsEscapedByte(*unit) ? char(*unit - kEscapeBase) : kSubstitute;
                unit += length;
                continue;
            }
            slot = askEncoder(*unit);
        }
        const Entry entry = slot;
        if (entry & kTwoBytes) {
            if (outEnd - outPtr < 2) break;
            *outPtr++ = char(entry);
            *outPtr++ = char(entry >> 8);
        } else {
            *outPtr++ = char(entry);
        }
        ++unit;
    }
    return outPtr - out;
}

QString Cp932Codec::decode(QByteArrayView bytes) {
    // Every byte gives at most one UTF-16 unit.
    QString out(bytes.size(), Qt::Uninitialized);
    out.truncate(decodeInto(bytes, reinterpret_cast<char16_t*>(out.data())));
    return out;
}

qsizetype Cp932Codec::decodeInto(QByteArrayView bytes, char16_t* out) {
    if (!m_decodedPairs) m_decodedPairs = std::make_unique<Entry[]>(kUnits);
    char16_t* outPtr = out;
    const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    const unsigned char* last =
        decodeBody(reinterpret_cast<const unsigned char*>(bytes.data()), end, outPtr);
    if (last < end) {
        // The last byte: a lead byte cut off here is not a character.
        const Entry entry = decodedByte(*last);
        *outPtr++ = char16_t((entry & kLead) ? EscapeEntry(*last) : entry);
    }
    return outPtr - out;
}

inline Cp932Codec::Entry Cp932Codec::positionEntry(const unsigned char* at) {
    Entry& slot = m_decodedPairs[at[0] * 256u + at[1]];
    if (!slot) slot = askPosition(at[0], at[1]);
    return slot;
}

const unsigned char* Cp932Codec::decodeBody(const unsigned char* byte, const unsigned char* end,
                                            char16_t*& outPtr) {
    while (end - byte >= 2) {
        Entry entry = positionEntry(byte);
        // A run of two-byte characters goes round this inner loop. Its branch
        // is predicted, so each look-up can start before the one before it
        // ends; a step computed from the entry would make every look-up wait.
        while (entry & kTwoBytes) {
            *outPtr++ = char16_t(entry);
            byte += 2;
            if (end - byte < 2) return byte;
            entry = positionEntry(byte);
        }
        *outPtr++ = char16_t(entry);
        ++byte;
    }
    return byte;
}

Cp932Codec::Entry Cp932Codec::askEncoder(char16_t unit) {
    unsigned char out[4];
    const IconvConverter::Result result =
        m_encoder.convert(reinterpret_cast<const char*>(&unit), sizeof unit,
                          reinterpret_cast<char*>(out), sizeof out);
    if (result.status != IconvConverter::Status::Converted) return kSubstituteEntry;
    if (result.written == 1) return kKnown | out[0];
    if (result.written == 2) return kKnown | kTwoBytes | (Entry(out[1]) << 8) | out[0];
    // Code page 932 gives one or two bytes for a character; anything else is
    // not a form this codec can keep.
    return kSubstituteEntry;
}

Cp932Codec::Entry Cp932Codec::decodedByte(unsigned char byte) {
    Entry& entry = m_decodedBytes[byte];
    if (!entry) {
        const Entry answer = askDecoder(&byte, 1);
        entry = answer == kInvalid ? EscapeEntry(byte) : answer;
    }
    return entry;
}

Cp932Codec::Entry Cp932Codec::askPosition(unsigned char first, unsigned char second) {
    const Entry single = decodedByte(first);
    if (!(single & kLead)) return single;
    // A lead byte with a trail byte that makes no character is escaped on its
    // own; decoding goes on with the trail byte, which may lead a character.
    const unsigned char pair[2] = {first, second};
    const Entry entry = askDecoder(pair, 2);
    return (entry & kKnown) ? entry | kTwoBytes : EscapeEntry(first);
}

Cp932Codec::Entry Cp932Codec::askDecoder(const unsigned char* bytes, std::size_t size) {
    char16_t out[2];
    const IconvConverter::Result result = m_decoder.convert(
        reinterpret_cast<const char*>(bytes), size, reinterpret_cast<char*>(out), sizeof out);
    if (result.status == IconvConverter::Status::Incomplete) return kLead;
    if (result.status != IconvConverter::Status::Converted) return kInvalid;
    // Every code page 932 character is one BMP character.
    return result.written == sizeof(char16_t) ? kKnown | out[0] : kInvalid;
}

}  // namespace brodelia

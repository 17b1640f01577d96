#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>

#include "common/iconvconverter.h"

namespace brodelia {

// The escape unit of a byte that is not code page 932: the lone low surrogate
// U+DC00 + byte, as Python's "surrogateescape" does. No character decodes to
// one, text drawn on the screen shows it as U+FFFD, and only bytes from 0x80
// up are ever escaped, since every ASCII byte is a character.
inline constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t EscapedByteUnit(unsigned char byte) { return char16_t(kEscapeBase + byte); }
constexpr bool IsEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// Converts between Unicode text and code page 932 (Windows Shift-JIS). The C
// library's iconv decides every mapping, but it is asked once per distinct
// character, not once per text: each answer is kept in a table of this codec,
// filled as characters are met, so a whole table of recipes costs one iconv
// call per character that occurs in it. Code page 932 keeps no state between
// characters, which is what makes a per-character answer valid in any text.
// A byte that starts no code page 932 character decodes to its escape unit
// (below), and decoding goes on with the next byte; the encoder turns an
// escape unit back into that very byte, so such bytes survive a load and a
// save. A character that code page 932 cannot represent, a surrogate pair or
// any other lone surrogate, is encoded as one "?".
class Cp932Codec {
public:
    // Opens one converter per direction; the tables are taken on first use.
    Cp932Codec();

    QByteArray encode(QStringView text);
    QString decode(QByteArrayView bytes);
    // decode() into `out`, which has room for bytes.size() units (every byte
    // gives at most one); returns the number of units written.
    qsizetype decodeInto(QByteArrayView bytes, char16_t* out);

    // Writes the code page 932 form of the longest start of `text` that fits
    // in `width` bytes at `out`, whole characters only, and returns the number
    // of bytes written: a two-byte character that would be cut in half is left
    // out, and so is everything after it.
    qsizetype encodeWithin(QStringView text, char* out, qsizetype width);

private:
    using Entry = std::uint32_t;  // 0 while not known yet; the layout is in the .cpp

    // iconv's answer for one UTF-16 unit, in the form the encoder's table keeps.
    Entry askEncoder(char16_t unit);
    // Decodes every position of [byte, end) that has two bytes to look at,
    // and returns the position of the last byte if one is left.
    const unsigned char* decodeBody(const unsigned char* byte, const unsigned char* end,
                                    char16_t*& outPtr);
    // What starts at `at`, from the table or, the first time, from iconv.
    Entry positionEntry(const unsigned char* at);
    // What a byte alone decodes to, from iconv the first time.
    Entry decodedByte(unsigned char byte);
    // What starts at a position whose next two bytes are these, from iconv.
    Entry askPosition(unsigned char first, unsigned char second);
    Entry askDecoder(const unsigned char* bytes, std::size_t size);

    IconvConverter m_encoder;
    IconvConverter m_decoder;
    std::unique_ptr<Entry[]> m_encodedUnits;  // by UTF-16 code unit
    std::array<Entry, 256> m_decodedBytes{};  // by byte
    std::unique_ptr<Entry[]> m_decodedPairs;  // by first byte * 256 + second byte
};

}  // namespace brodelia

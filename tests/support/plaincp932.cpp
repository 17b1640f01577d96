/*
 * Decodes code page 932 with iconv, one run of valid characters at a time, and turns each byte
 * iconv refuses into a unit of its own.
 */
#include "plaincp932.h"

#include <QSysInfo>
#include <cerrno>

namespace brodelia::fuzz {

PlainCp932Decoder::PlainCp932Decoder()
    : m_decoder(iconv_open(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE",
                           "CP932")) {}

PlainCp932Decoder::~PlainCp932Decoder() { iconv_close(m_decoder); }

QString PlainCp932Decoder::decode(QByteArrayView bytes) {
    // One unit for each byte is enough room, as a character takes one or two bytes and gives one
    // unit.
    QString out(bytes.size(), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* outPtr = reinterpret_cast<char*>(out.data());
    size_t outLeft = size_t(out.size()) * 2;
    // Clears any state left from an earlier call.
    iconv(m_decoder, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_decoder, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        // iconv stops at the offending byte with the pointers moved past what it converted. A lone
        // lead byte 0x81 at the end becomes U+DC81, and decoding goes on after it.
        if (errno != EILSEQ && errno != EINVAL) break;
        *reinterpret_cast<char16_t*>(outPtr) = char16_t(0xDC00 + static_cast<unsigned char>(*in));
        outPtr += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
    }
    out.truncate((outPtr - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

}  // namespace brodelia::fuzz

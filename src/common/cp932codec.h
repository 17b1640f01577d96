#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <iconv.h>

namespace brodelia {

// Converts between Unicode text and code page 932 (Windows Shift-JIS) with the
// C library's iconv. One converter per direction is opened when the codec is
// made and reused for every call, since opening one per field is slow.
// A byte sequence that is not code page 932 decodes to U+FFFD; a character that
// code page 932 cannot represent is encoded as "?".
class Cp932Codec {
public:
    Cp932Codec();
    ~Cp932Codec();
    Cp932Codec(const Cp932Codec&) = delete;
    Cp932Codec& operator=(const Cp932Codec&) = delete;

    QByteArray encode(QStringView text);
    QString decode(QByteArrayView bytes);

    // The first lead byte of a two-byte code page 932 character (0x81-0x9F, 0xE0-0xFC).
    static bool isLeadByte(unsigned char byte);

private:
    iconv_t m_encoder;
    iconv_t m_decoder;
};

}  // namespace brodelia

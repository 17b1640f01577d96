#pragma once

#include <iconv.h>

#include <QByteArrayView>
#include <QString>

namespace brodelia::fuzz {

// What a field's bytes must decode to, worked out with iconv alone and none of
// the program's code: the code page 932 characters as iconv reads them, and
// every byte that starts none as the unit U+DC00 + byte.
class PlainCp932Decoder {
public:
    PlainCp932Decoder();
    ~PlainCp932Decoder();
    PlainCp932Decoder(const PlainCp932Decoder&) = delete;
    PlainCp932Decoder& operator=(const PlainCp932Decoder&) = delete;

    QString decode(QByteArrayView bytes);

private:
    iconv_t m_decoder;
};

}  // namespace brodelia::fuzz

#include "cp932codec.h"

#include <QSysInfo>

#include <cerrno>
#include <stdexcept>

namespace brodelia {

namespace {

const char* utf16Name() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

iconv_t openConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv cannot convert between CP932 and UTF-16");
    }
    return cd;
}

constexpr char kSubstitute = '?';
constexpr char16_t kReplacement = u'\uFFFD';

}  // namespace

Cp932Codec::Cp932Codec()
    : m_encoder(openConverter("CP932", utf16Name())), m_decoder(openConverter(utf16Name(), "CP932")) {}

Cp932Codec::~Cp932Codec() {
    iconv_close(m_encoder);
    iconv_close(m_decoder);
}

bool Cp932Codec::isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

QByteArray Cp932Codec::encode(QStringView text) {
    // Every UTF-16 unit gives at most two bytes, so the output never runs short.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inLeft = size_t(text.size()) * 2;
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());

    iconv(m_encoder, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_encoder, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A character with no code page 932 form: write "?" and skip it whole,
        // a surrogate pair included.
        const auto* unit = reinterpret_cast<const char16_t*>(in);
        size_t skip = 2;
        if (QChar::isHighSurrogate(unit[0]) && inLeft >= 4 && QChar::isLowSurrogate(unit[1])) skip = 4;
        in += skip;
        inLeft -= skip;
        *outPtr++ = kSubstitute;
        --outLeft;
    }
    out.truncate(outPtr - out.data());
    return out;
}

QString Cp932Codec::decode(QByteArrayView bytes) {
    // Every byte gives at most one UTF-16 unit.
    QString out(bytes.size(), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* outPtr = reinterpret_cast<char*>(out.data());
    size_t outLeft = size_t(out.size()) * 2;

    iconv(m_decoder, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_decoder, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // Not code page 932 (or a lead byte cut off at the end): one U+FFFD for
        // the offending byte, then go on with the next.
        ++in;
        --inLeft;
        *reinterpret_cast<char16_t*>(outPtr) = kReplacement;
        outPtr += 2;
        outLeft -= 2;
    }
    out.truncate((outPtr - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

}  // namespace brodelia

#include "iconvconverter.h"

#include <cerrno>
#include <stdexcept>
#include <string>

namespace brodelia {

IconvConverter::IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (m_cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
}

IconvConverter::~IconvConverter() { iconv_close(m_cd); }

IconvConverter::Result IconvConverter::convert(const char* in, std::size_t inSize, char* out,
                                               std::size_t outSize) {
    // iconv takes a non-const input pointer for historical reasons; it never writes through it.
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t outLeft = outSize;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(m_cd, &inPtr, &inSize, &outPtr, &outLeft) == std::size_t(-1)) {
        return {errno == EINVAL ? Status::Incomplete : Status::Invalid, 0, std::size_t(inPtr - in)};
    }
    return {Status::Converted, outSize - outLeft, std::size_t(inPtr - in)};
}

}  // namespace brodelia

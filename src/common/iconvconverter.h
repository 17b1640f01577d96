#pragma once

#include <iconv.h>

#include <cstddef>

namespace brodelia {

// One open iconv converter between two encodings, closed with the object.
// Each conversion starts from the converter's initial state; the encodings it
// is used for (code page 932, UTF-16) keep no shift state to flush.
class IconvConverter {
public:
    enum class Status {
        Converted,   // all of the input, into the output
        Incomplete,  // the input ends inside a character
        Invalid,     // the input is not in the source encoding, or has no form in the target,
                     // or the output is too small
    };
    struct Result {
        Status status;
        std::size_t written;  // bytes written to the output, counted on success only
        std::size_t read;     // bytes of the input converted before it stopped
    };

    // Throws std::runtime_error when the C library cannot convert between the two.
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    Result convert(const char* in, std::size_t inSize, char* out, std::size_t outSize);

private:
    iconv_t m_cd;
};

}  // namespace brodelia

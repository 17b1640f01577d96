#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringView>
#include <cctype>
#include <string>
#include <string_view>

namespace brodelia::test {

// A test name from a case's description: letters and digits as they are, every
// other character "_".
inline std::string CaseName(std::string_view description) {
    std::string name(description);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// A test name that spells a text out: ASCII letters and digits as they are, every
// other UTF-16 code unit as "u" and its four hex digits; "empty" for no text.
inline std::string TextCaseName(QStringView text) {
    if (text.isEmpty()) return "empty";
    std::string name;
    for (QChar unit : text) {
        const char16_t code = unit.unicode();
        if (code < 0x80 && std::isalnum(static_cast<unsigned char>(code))) {
            name += char(code);
        } else {
            name +=
                'u' + QByteArray::number(code, 16).rightJustified(4, '0').toUpper().toStdString();
        }
    }
    return name;
}

// The name generator of the parameterised tests whose cases carry a `what`.
struct NameByWhat {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.what);
    }
};

}  // namespace brodelia::test

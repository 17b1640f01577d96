#include <gtest/gtest.h>

#include "common/cp932codec.h"

namespace brodelia {
namespace {

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

struct EncodeCase {
    const char16_t* text;
    const char* bytes;  // as Windows code page 932 writes them
};

class Cp932EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, MatchesWindowsCodePage932) {
    Cp932Codec codec;
    const auto& c = GetParam();
    EXPECT_EQ(codec.encode(QStringView(c.text)).toHex(), hex(c.bytes).toHex());
}

INSTANTIATE_TEST_SUITE_P(
    TrickyCharacters, Cp932EncodeTest,
    ::testing::Values(EncodeCase{u"A1 ", "413120"},
                      EncodeCase{u"\uFF5E", "8160"},        // fullwidth tilde
                      EncodeCase{u"\u301C", "8160"},        // wave dash typed on Linux
                      EncodeCase{u"\u2212", "817c"},        // minus sign
                      EncodeCase{u"\uFF76\uFF9E", "b6de"},  // half-width katakana ga
                      EncodeCase{u"\u2460", "8740"},        // NEC row 13: circled one
                      EncodeCase{u"\u2016", "8161"},        // double vertical line
                      EncodeCase{u"\u8089\u3058\u3083\u304C", "93f782b682e182aa"},  // 肉じゃが
                      EncodeCase{u"\u3000", "8140"},
                      EncodeCase{u"\r\n", "0d0a"},
                      EncodeCase{u"\u20AC", "3f"},          // euro: not in code page 932
                      EncodeCase{u"a\U0001F600b", "613f62"} // emoji: one "?" for the pair
                      ));

TEST(Cp932DecodeTest, RoundTripsWhatItEncodes) {
    Cp932Codec codec;
    const QString text = QString::fromUtf16(u"\u8089\u3058\u3083\u304C \uFF76\uFF9E \u2460 \uFF5E\r\n");
    EXPECT_EQ(codec.decode(codec.encode(text)), text);
}

TEST(Cp932DecodeTest, InvalidBytesBecomeReplacementCharacters) {
    Cp932Codec codec;
    // 0x81 0x20 is a lead byte with a trail byte that is not one; 0x82 at the end is cut off.
    const QString decoded = codec.decode(hex("41812042" "82"));
    EXPECT_EQ(decoded, QString::fromUtf16(u"A\uFFFD B\uFFFD"));
}

TEST(Cp932DecodeTest, NulBytesStayNul) {
    Cp932Codec codec;
    EXPECT_EQ(codec.decode(hex("00000000")), QString(4, QChar(u'\0')));
}

}  // namespace
}  // namespace brodelia

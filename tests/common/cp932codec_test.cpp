#include "common/cp932codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <QSysInfo>
#include <cerrno>
#include <random>
#include <vector>

#include "casename.h"
#include "plaincp932.h"

namespace brodelia {
namespace {

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

struct EncodeCase {
    const char16_t* text;
    const char* bytes;  // as Windows code page 932 writes them
};

void PrintTo(const EncodeCase& c, std::ostream* out) { *out << test::TextCaseName(c.text); }

class Cp932EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp932EncodeTest, MatchesWindowsCodePage932) {
    Cp932Codec codec;
    const auto& c = GetParam();
    EXPECT_EQ(codec.encode(QStringView(c.text)).toHex(), Hex(c.bytes).toHex());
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
                      EncodeCase{u"\u3000", "8140"}, EncodeCase{u"\r\n", "0d0a"},
                      EncodeCase{u"\u20AC", "3f"},            // euro: not in code page 932
                      EncodeCase{u"a\U0001F600b", "613f62"},  // emoji: one "?" for the pair
                      // escape units give back the bytes they stand for; other lone halves "?"
                      EncodeCase{u"\xDC80\xDCA0\xDCFD\xDCFF", "80a0fdff"},
                      EncodeCase{u"\xDC7F\xDD00\xD800", "3f3f3f"}),
    [](const ::testing::TestParamInfo<EncodeCase>& caseInfo) {
        return test::TextCaseName(caseInfo.param.text);
    });

struct WithinCase {
    const char16_t* text;
    int width;
    const char* bytes;
};

void PrintTo(const WithinCase& c, std::ostream* out) {
    *out << test::TextCaseName(c.text) << " in " << c.width;
}

class Cp932EncodeWithinTest : public ::testing::TestWithParam<WithinCase> {};

TEST_P(Cp932EncodeWithinTest, KeepsWholeCharactersOnly) {
    Cp932Codec codec;
    const auto& c = GetParam();
    QByteArray out(c.width, 'x');
    const qsizetype written = codec.encodeWithin(QStringView(c.text), out.data(), c.width);
    EXPECT_EQ(out.left(written).toHex(), Hex(c.bytes).toHex());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, Cp932EncodeWithinTest,
    ::testing::Values(WithinCase{u"\u8089\u3058\u3083\u304C", 8, "93f782b682e182aa"},
                      WithinCase{u"\u8089\u3058\u3083\u304C", 7, "93f782b682e1"},
                      WithinCase{u"\u8089", 0, ""},
                      WithinCase{u"A\u3042", 2, "41"},       // あ would be cut in half
                      WithinCase{u"\u3042A", 1, ""},         // and what follows it stays out
                      WithinCase{u"\u20AC\u3042", 2, "3f"},  // "?" takes one byte
                      WithinCase{u"\U0001F600\u3042", 1, "3f"},
                      WithinCase{u"\uFF76\uFF9E", 1, "b6"}),
    [](const ::testing::TestParamInfo<WithinCase>& caseInfo) {
        return test::TextCaseName(caseInfo.param.text) + "_in_" +
               std::to_string(caseInfo.param.width);
    });

TEST(Cp932DecodeTest, RoundTripsWhatItEncodes) {
    Cp932Codec codec;
    const QString text =
        QString::fromUtf16(u"\u8089\u3058\u3083\u304C \uFF76\uFF9E \u2460 \uFF5E\r\n");
    EXPECT_EQ(codec.decode(codec.encode(text)), text);
}

TEST(Cp932DecodeTest, InvalidBytesBecomeTheirEscapeUnits) {
    Cp932Codec codec;
    // 0x81 0x20 is a lead byte with a trail byte that is not one; 0x82 at the end is cut off.
    const QString decoded =
        codec.decode(Hex("41812042"
                         "82"));
    EXPECT_EQ(decoded, QString::fromUtf16(u"A\xDC81 B\xDC82"));
}

// Bytes that are not code page 932 come back from a decode and an encode as
// they were, wherever they stand among real characters.
TEST(Cp932DecodeTest, InvalidBytesSurviveARoundTrip) {
    Cp932Codec codec;
    for (const char* digits : {"80a0fdfeff",
                               "41812042"
                               "82",
                               "93f7"
                               "8540"
                               "82b6",
                               "8140"
                               "81"}) {
        EXPECT_EQ(codec.encode(codec.decode(Hex(digits))).toHex(), QByteArray(digits)) << digits;
    }
}

TEST(Cp932DecodeTest, NulBytesStayNul) {
    Cp932Codec codec;
    EXPECT_EQ(codec.decode(Hex("00000000")), QString(4, QChar(u'\0')));
}

// A record's fields are views into one buffer: a field that ends in a lead
// byte must not take the next field's first byte as its trail byte.
TEST(Cp932DecodeTest, LeadByteAtTheEndOfAViewIsCutOff) {
    Cp932Codec codec;
    const QByteArray record =
        Hex("41"
            "81"
            "40");  // "A", then 0x81 0x40 would be U+3000
    EXPECT_EQ(codec.decode(QByteArrayView(record).first(2)), QString::fromUtf16(u"A\xDC81"));
    EXPECT_EQ(codec.decode(QByteArrayView(record).sliced(2)), QStringLiteral("@"));
}

struct DecodeCase {
    const char* bytes;
    const char16_t* text;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << "bytes " << (c.bytes[0] ? c.bytes : "none");
}

class Cp932DecodeRestartTest : public ::testing::TestWithParam<DecodeCase> {};

// After a byte that makes no character, decoding starts again at the very next
// byte, which may itself be a lead byte.
TEST_P(Cp932DecodeRestartTest, EscapesOneByteAndGoesOn) {
    Cp932Codec codec;
    const auto& c = GetParam();
    EXPECT_EQ(codec.decode(Hex(c.bytes)), QString::fromUtf16(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    BadSequences, Cp932DecodeRestartTest,
    ::testing::Values(DecodeCase{"8540", u"\xDC85@"},         // lead of a row with no characters
                      DecodeCase{"858140", u"\xDC85\u3000"},  // its next byte leads a character
                      DecodeCase{"817f", u"\xDC81\x7f"},      // not a trail byte
                      DecodeCase{"80a0fdfeff41",
                                 u"\xDC80\xDCA0\xDCFD\xDCFE\xDCFF"
                                 u"A"},
                      DecodeCase{"8140"
                                 "81",
                                 u"\u3000\xDC81"},  // cut off after a character
                      DecodeCase{"", u""}),
    [](const ::testing::TestParamInfo<DecodeCase>& caseInfo) {
        return caseInfo.param.bytes[0] ? std::string("bytes_") + caseInfo.param.bytes : "no_bytes";
    });

// The conversion as iconv gives it when handed the whole text at once, with
// the same rules written out here: "?" for what has no form, a byte that starts
// no character as U+DC00 + byte and back: what the tables must reproduce.
class PlainIconv {
public:
    PlainIconv() : m_encoder(iconv_open("CP932", utf16Name())) {}
    ~PlainIconv() { iconv_close(m_encoder); }

    QByteArray encode(QStringView text) {
        QByteArray out(text.size() * 2, Qt::Uninitialized);
        char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        size_t inLeft = size_t(text.size()) * 2;
        char* outPtr = out.data();
        size_t outLeft = size_t(out.size());
        iconv(m_encoder, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            if (iconv(m_encoder, &in, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
            if (errno != EILSEQ && errno != EINVAL) break;
            const auto* unit = reinterpret_cast<const char16_t*>(in);
            size_t skip = 2;
            if (QChar::isHighSurrogate(unit[0]) && inLeft >= 4 && QChar::isLowSurrogate(unit[1]))
                skip = 4;
            const bool escape = skip == 2 && unit[0] >= 0xDC80 && unit[0] <= 0xDCFF;
            *outPtr++ = escape ? char(unit[0] - 0xDC00) : '?';
            in += skip;
            inLeft -= skip;
            --outLeft;
        }
        out.truncate(outPtr - out.data());
        return out;
    }

    QString decode(QByteArrayView bytes) { return m_decoder.decode(bytes); }

private:
    static const char* utf16Name() {
        return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
    }

    iconv_t m_encoder;
    fuzz::PlainCp932Decoder m_decoder;
};

// Up to a few differing inputs, shown as hex, so a failure names what to look at.
class Mismatches {
public:
    template <typename Input, typename Output>
    void compare(const Input& input, const Output& fast, const Output& plain) {
        if (fast == plain) return;
        ++m_count;
        if (m_shown.size() < 5)
            m_shown.push_back(hexOf(input) + " -> " + hexOf(fast) + " instead of " + hexOf(plain));
    }
    ::testing::AssertionResult none() const {
        if (m_count == 0) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << m_count << " inputs differ, e.g.";
        for (const std::string& s : m_shown) failure << "\n  " << s;
        return failure;
    }

private:
    static std::string hexOf(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }
    static std::string hexOf(const QString& text) {
        std::string s;
        for (QChar c : text)
            s += QString::number(c.unicode(), 16).rightJustified(4, u'0').toStdString() + ' ';
        return s;
    }

    int m_count = 0;
    std::vector<std::string> m_shown;
};

TEST(Cp932TablesTest, EncodeMatchesIconvForEveryCodeUnit) {
    Cp932Codec codec;
    PlainIconv plain;
    Mismatches mismatches;
    QString all(0x10000, Qt::Uninitialized);
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QChar unit{char16_t(u)};
        all[u] = unit;
        mismatches.compare(QString(unit), codec.encode(QStringView(&unit, 1)),
                           plain.encode(QStringView(&unit, 1)));
    }
    // Again as longer texts, from the filled tables, so that each unit meets its
    // neighbours: D7FF a high surrogate, DBFF DC00 a pair, a low surrogate E000.
    // Plain iconv slows down with the square of a text's length when
    // much of it has no form, hence slices of 1000, which no block edge divides.
    for (qsizetype from = 0; from < all.size(); from += 1000) {
        const QStringView slice = QStringView(all).mid(from, 1000);
        mismatches.compare(slice.toString(), codec.encode(slice), plain.encode(slice));
    }
    EXPECT_TRUE(mismatches.none());
}

TEST(Cp932TablesTest, DecodeMatchesIconvForEveryOneAndTwoByteSequence) {
    Cp932Codec codec;
    PlainIconv plain;
    Mismatches mismatches;
    QByteArray allPairs;
    for (int first = 0; first < 256; ++first) {
        const QByteArray single(1, char(first));
        mismatches.compare(single, codec.decode(single), plain.decode(single));
        for (int second = 0; second < 256; ++second) {
            const char pair[2] = {char(first), char(second)};
            const QByteArray bytes(pair, 2);
            mismatches.compare(bytes, codec.decode(bytes), plain.decode(bytes));
            allPairs += bytes;
        }
    }
    // As one stream, a bad pair shifts where the next character starts.
    mismatches.compare(allPairs, codec.decode(allPairs), plain.decode(allPairs));
    EXPECT_TRUE(mismatches.none());
}

// The kinds of character that take different paths through the encoder: one
// and two bytes, "?" for want of a form, surrogate pairs and lone halves.
// Surrogates have no character literal: 0xD83D 0xDE00 is a pair, 0xDBFF and
// 0xDC00 the ends.
const char16_t kTextPool[] = {u'A',      u' ',      u'\0',     u'\r',     u'\n',     u'?',
                              u'\\',     u'~',      u'\u00A5', u'\u203E', u'\uFF61', u'\uFF9F',
                              u'\u3042', u'\u8089', u'\u9ED2', u'\u2460', u'\u301C', u'\uFF5E',
                              u'\u2212', u'\u20AC', u'\u00E9', u'\uFEFF', u'\uE000', u'\uFFFD',
                              u'\uFFFF', 0xD83D,    0xDE00,    0xDBFF,    0xDC00,    0xDC7F,
                              0xDC80,    0xDCA0,    0xDCFF};

TEST(Cp932TablesTest, RandomMixedTextsMatchIconv) {
    std::mt19937 random(932);
    std::uniform_int_distribution<int> pick(0, std::size(kTextPool) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    Cp932Codec codec;
    PlainIconv plain;
    Mismatches mismatches;
    for (int n = 0; n < 3000; ++n) {
        QString text(length(random), Qt::Uninitialized);
        for (QChar& c : text) c = QChar(kTextPool[pick(random)]);
        mismatches.compare(text, codec.encode(text), plain.encode(text));
    }
    EXPECT_TRUE(mismatches.none());
}

// Byte strings drawn from lead bytes, trail bytes, half-width katakana and the
// bytes that are never code page 932, so that cut-off and bad pairs are common.
TEST(Cp932TablesTest, RandomMixedBytesMatchIconv) {
    static const unsigned char kPool[] = {0x00, 0x20, 0x41, 0x5C, 0x7E, 0x7F, 0x40, 0x80,
                                          0x81, 0x82, 0x85, 0x87, 0x88, 0x9F, 0xA0, 0xA1,
                                          0xB6, 0xDE, 0xDF, 0xE0, 0xEA, 0xEB, 0xED, 0xF0,
                                          0xFA, 0xFC, 0xFD, 0xFE, 0xFF, 0x9E, 0x60, 0xA4};
    std::mt19937 random(932);
    std::uniform_int_distribution<int> pick(0, std::size(kPool) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    Cp932Codec codec;
    PlainIconv plain;
    Mismatches mismatches;
    for (int n = 0; n < 3000; ++n) {
        QByteArray bytes(length(random), Qt::Uninitialized);
        for (char& b : bytes) b = char(kPool[pick(random)]);
        mismatches.compare(bytes, codec.decode(bytes), plain.decode(bytes));
    }
    EXPECT_TRUE(mismatches.none());
}

// What plain iconv gives for the start of `text` that fits in `width` bytes,
// character by character.
QByteArray PlainWithin(PlainIconv& plain, QStringView text, qsizetype width) {
    QByteArray kept;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QByteArray bytes = plain.encode(text.mid(i, pair ? 2 : 1));
        if (kept.size() + bytes.size() > width) break;
        kept += bytes;
        i += pair ? 2 : 1;
    }
    return kept;
}

TEST(Cp932TablesTest, EncodeWithinMatchesIconvAndStaysInItsWidth) {
    std::mt19937 random(932);
    std::uniform_int_distribution<int> pick(0, std::size(kTextPool) - 1);
    std::uniform_int_distribution<int> length(0, 20);
    Cp932Codec codec;
    PlainIconv plain;
    Mismatches mismatches;
    int overruns = 0;
    for (int n = 0; n < 3000; ++n) {
        QString text(length(random), Qt::Uninitialized);
        for (QChar& c : text) c = QChar(kTextPool[pick(random)]);
        const int width = std::uniform_int_distribution<int>(0, text.size() * 2 + 1)(random);
        QByteArray out(width + 4, 'x');  // four guard bytes after the field
        const qsizetype written = codec.encodeWithin(text, out.data(), width);
        if (out.sliced(width) != "xxxx") ++overruns;
        mismatches.compare(text, out.left(written), PlainWithin(plain, text, width));
    }
    EXPECT_EQ(overruns, 0);
    EXPECT_TRUE(mismatches.none());
}

}  // namespace
}  // namespace brodelia

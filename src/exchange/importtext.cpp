#include "importtext.h"

#include <algorithm>
#include <stdexcept>

#include "common/iconvconverter.h"

namespace brodelia {

namespace {

const ImportMessage kNotUtf8{QStringLiteral("bytes that are not UTF-8 text"),
                             QStringLiteral("UTF-8 の文字ではないバイトがあります")};

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF included), or -1.
qsizetype FirstInvalidUtf8(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = data[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        if (size - i < length) return i;
        if (data[i + 1] < low || data[i + 1] > high) return i;
        for (int k = 2; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) return i;
        }
        i += length;
    }
    return -1;
}

// The bytes converted from `from` to UTF-8, or the offset where they stop
// being text in `from`.
struct Conversion {
    std::optional<QByteArray> utf8;
    qsizetype stop = 0;
};

Conversion ConvertToUtf8(IconvConverter& converter, QByteArrayView bytes) {
    // Four bytes of UTF-8 for each byte of input hold the longest form any
    // of these encodings gives a byte.
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    const IconvConverter::Result result =
        converter.convert(bytes.data(), std::size_t(bytes.size()), out.data(), out.size());
    if (result.status != IconvConverter::Status::Converted)
        return {std::nullopt, qsizetype(result.read)};
    out.resize(qsizetype(result.written));
    return {std::move(out), 0};
}

std::optional<QByteArray> ConvertedOrNothing(const char* from, QByteArrayView bytes) {
    IconvConverter converter("UTF-8", from);
    return ConvertToUtf8(converter, bytes).utf8;
}

// Whether bytes that decode as code page 932 read as Japanese: at least as
// many of its two-byte characters look Japanese as look like Western text
// misread. Japanese text runs its characters together, and hiragana and most
// kanji have their second byte from 0x80 up; a Western letter misread stands
// alone between ASCII bytes, with the ASCII letter after it as its second byte.
bool ReadsAsJapanese(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype japanese = 0, western = 0;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        const unsigned char b = data[i];
        if ((b < 0x81 || b > 0x9F) && (b < 0xE0 || b > 0xFC)) continue;
        const bool inRun = (i > 0 && data[i - 1] >= 0x80) || (i + 2 < size && data[i + 2] >= 0x80);
        ++(data[i + 1] >= 0x80 || inRun ? japanese : western);
        ++i;
    }
    return japanese > 0 && japanese >= western;
}

bool IsAsciiLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }
bool IsAsciiDigit(unsigned char b) { return b >= '0' && b <= '9'; }

// The letters of CP437 above 0x7F: Ç ü é … Ü (0x80 to 0x9A), á í ó ú ñ Ñ
// (0xA0 to 0xA5) and ß (0xE1).
bool IsCp437Letter(unsigned char b) {
    return (b >= 0x80 && b <= 0x9A) || (b >= 0xA0 && b <= 0xA5) || b == 0xE1;
}

// The letters of CP1252 above 0x7F (Š Œ Ž š œ ž Ÿ, and À to ÿ but × and ÷),
// and the apostrophe ’, which stands inside words ("don’t").
bool IsCp1252Letter(unsigned char b) {
    switch (b) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x92:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
            return true;
        default:
            return b >= 0xC0 && b != 0xD7 && b != 0xF7;
    }
}

// CP437's box-drawing and shading characters.
bool IsCp437Box(unsigned char b) { return b >= 0xB0 && b <= 0xDF; }

struct Votes {
    qsizetype cp1252 = 0;
    qsizetype cp437 = 0;
};

// What each byte from 0x80 up says of the two encodings, by the bytes around
// it (a line's end counts as a space):
// - inside a word (an ASCII letter on one side, a letter or a high byte on
//   the other) it is a letter: a vote for the encoding that has a letter
//   there and the other does not (CP437 has its accented lower-case letters at
//   0x80 to 0xA5, CP1252 at 0xE0 to 0xFF);
// - at a word's edge, CP1252's quotes 0x91 to 0x94 vote CP1252; between
//   digits, spaces or punctuation, so do its dashes 0x96 and 0x97;
// - beside another byte of 0xB0 to 0xDF, it is CP437's line drawing;
// - after a number, 0xAB and 0xAC are CP437's ½ and ¼, 0xBC to 0xBE
//   CP1252's ¼ ½ ¾, 0xF8 CP437's degree sign and 0xB0 CP1252's.
Votes Cp1252Cp437Votes(QByteArrayView bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    const auto at = [&](qsizetype i) -> unsigned char {
        return i >= 0 && i < size ? data[i] : ' ';
    };
    Votes votes;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = data[i];
        if (b < 0x80) continue;
        const unsigned char before = at(i - 1), after = at(i + 1);
        const bool letterBefore = IsAsciiLetter(before), letterAfter = IsAsciiLetter(after);
        const bool afterNumber = IsAsciiDigit(before) || (before == ' ' && IsAsciiDigit(at(i - 2)));
        // The rules are tried in order; rules that give the same vote stay apart.
        // NOLINTBEGIN(bugprone-branch-clone)
        if ((letterBefore && (letterAfter || after >= 0x80)) || (letterAfter && before >= 0x80)) {
            const bool cp437 = IsCp437Letter(b), cp1252 = IsCp1252Letter(b);
            if (cp437 && !cp1252) ++votes.cp437;
            if (cp1252 && !cp437) ++votes.cp1252;
        } else if (b >= 0x91 && b <= 0x94 && (letterBefore || letterAfter)) {
            ++votes.cp1252;
        } else if ((b == 0x96 || b == 0x97) && !letterBefore && !letterAfter) {
            ++votes.cp1252;
        } else if (IsCp437Box(b) && (IsCp437Box(before) || IsCp437Box(after))) {
            ++votes.cp437;
        } else if (afterNumber && (b == 0xAB || b == 0xAC || b == 0xF8)) {
            ++votes.cp437;
        } else if (afterNumber && (b == 0xB0 || (b >= 0xBC && b <= 0xBE))) {
            ++votes.cp1252;
        }
        // NOLINTEND(bugprone-branch-clone)
    }
    return votes;
}

ImportText Guessed(QByteArrayView bytes) {
    if (FirstInvalidUtf8(bytes) < 0) return {std::nullopt, kUtf8Name, std::nullopt};
    if (ReadsAsJapanese(bytes)) {
        if (std::optional<QByteArray> text = ConvertedOrNothing("CP932", bytes)) {
            return {std::move(text), kCp932Name, std::nullopt};
        }
    }
    const Votes votes = Cp1252Cp437Votes(bytes);
    if (votes.cp1252 >= votes.cp437) {
        if (std::optional<QByteArray> text = ConvertedOrNothing("CP1252", bytes)) {
            return {std::move(text), kCp1252Name, std::nullopt};
        }
    }
    if (std::optional<QByteArray> text = ConvertedOrNothing("CP437", bytes)) {
        return {std::move(text), kCp437Name, std::nullopt};
    }
    return {std::nullopt, QString(),
            ImportError{LineAt(bytes, FirstInvalidUtf8(bytes)), 0, kNotUtf8}};
}

ImportText Given(QByteArrayView bytes, const QString& encoding) {
    std::optional<IconvConverter> converter;
    try {
        converter.emplace("UTF-8", encoding.toLatin1().constData());
    } catch (const std::runtime_error&) {
        return {std::nullopt, encoding,
                ImportError{0,
                            0,
                            {QStringLiteral("the encoding \"%1\" is not one this system "
                                            "knows (see iconv --list)")
                                 .arg(encoding),
                             QStringLiteral("文字コード「%1」はこのシステムにありません"
                                            "（iconv --list を見てください）")
                                 .arg(encoding)}}};
    }
    Conversion conversion = ConvertToUtf8(*converter, bytes);
    if (!conversion.utf8) {
        return {std::nullopt, encoding,
                ImportError{LineAt(bytes, conversion.stop),
                            0,
                            {QStringLiteral("bytes that are not %1 text").arg(encoding),
                             QStringLiteral("%1 の文字ではないバイトがあります").arg(encoding)}}};
    }
    return {std::move(conversion.utf8), encoding, std::nullopt};
}

}  // namespace

int LineAt(QByteArrayView bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    return int(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

ImportText DecodeImportText(QByteArrayView bytes, const QString& encoding) {
    return encoding.isEmpty() ? Guessed(bytes) : Given(bytes, encoding);
}

}  // namespace brodelia

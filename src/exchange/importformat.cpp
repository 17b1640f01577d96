#include "importformat.h"

#include <algorithm>
#include <cctype>

#include "csvformat.h"
#include "htmlpage.h"
#include "jsonformat.h"
#include "mealmasterformat.h"
#include "recipetexts.h"

namespace brodelia {

namespace {

int LineAt(QByteArrayView bytes, qsizetype offset) {
    return int(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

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

// A saved web page starts, after a byte-order mark, white space, an XML
// declaration (XHTML) and comments (a browser's "saved from url"), with one of
// these, in any case.
bool StartsAsWebPage(QByteArrayView bytes) {
    static const QByteArray kStarts[] = {"<!doctype html", "<html", "<head", "<script", "<meta"};
    QByteArrayView rest = WithoutByteOrderMark(bytes).trimmed();
    if (rest.startsWith("<?xml")) {
        const qsizetype end = rest.indexOf("?>");
        if (end < 0) return false;
        rest = rest.sliced(end + 2).trimmed();
    }
    while (rest.startsWith("<!--")) {
        const qsizetype end = rest.indexOf("-->");
        if (end < 0) return false;
        rest = rest.sliced(end + 3).trimmed();
    }
    const QByteArray start =
        rest.first(std::min<qsizetype>(rest.size(), 16)).toByteArray().toLower();
    return std::any_of(std::begin(kStarts), std::end(kStarts), [&](const QByteArray& tag) {
        if (!start.startsWith(tag)) return false;
        // The tag's name ends there: "<header" is not "<head".
        const char next = start.size() > tag.size() ? start[tag.size()] : ' ';
        return tag.startsWith("<!") || !std::isalnum(static_cast<unsigned char>(next));
    });
}

bool HasMealMasterHeader(QStringView text) {
    for (QStringView line : text.tokenize(u'\n')) {
        if (IsMealMasterHeader(line)) return true;
    }
    return false;
}

}  // namespace

SniffedFormat SniffFormat(QByteArrayView bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        return {std::nullopt,
                ImportError{LineAt(bytes, nul), 0,
                            QStringLiteral("a NUL byte: a binary file, not a recipe file")}};
    }
    if (StartsAsWebPage(bytes)) return {ExchangeFormat::Html, {}};
    const qsizetype invalid = FirstInvalidUtf8(bytes);
    if (invalid >= 0) {
        return {std::nullopt, ImportError{LineAt(bytes, invalid), 0,
                                          QStringLiteral("bytes that are not UTF-8 text")}};
    }
    const QString text = QString::fromUtf8(WithoutByteOrderMark(bytes));
    const QStringView start = QStringView(text).trimmed();
    if (start.startsWith(u'{') || start.startsWith(u'[')) return {ExchangeFormat::Json, {}};
    if (HasMealMasterHeader(text)) return {ExchangeFormat::MealMaster, {}};
    if (LooksLikeCsv(text)) return {ExchangeFormat::Csv, {}};
    return {std::nullopt,
            ImportError{1, 0,
                        QStringLiteral("neither JSON, nor MealMaster, nor CSV with the header "
                                       "row this program writes")}};
}

ImportOutcome ImportAs(ExchangeFormat format, QByteArrayView bytes, const ImportOptions& options) {
    switch (format) {
        case ExchangeFormat::Json:
            return ImportJson(bytes);
        case ExchangeFormat::MealMaster:
            return ImportMealMaster(bytes);
        case ExchangeFormat::Csv:
            return ImportCsv(bytes);
        case ExchangeFormat::Html:
            return ImportHtml(bytes, options.encoding);
    }
    return {};
}

ImportOutcome ImportRecipes(QByteArrayView bytes, const ImportOptions& options) {
    const SniffedFormat sniffed = SniffFormat(bytes);
    if (!sniffed.format) return ImportOutcome::failure(*sniffed.error);
    return ImportAs(*sniffed.format, bytes, options);
}

}  // namespace brodelia

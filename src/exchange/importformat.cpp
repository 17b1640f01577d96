/*
 * Tells an import file's format from its bytes, hands the file to that format's reader and fits
 * the recipes it returns to the collection's fields. Sniffing runs in a fixed order: NUL bytes,
 * web page, decoding to UTF-8, then JSON, MealMaster and CSV. Text converted while sniffing
 * travels in the result, so the reader parses the same text that was tested.
 */
#include "importformat.h"

#include <algorithm>
#include <cctype>

#include "csvformat.h"
#include "htmlpage.h"
#include "importtext.h"
#include "jsonformat.h"
#include "mealmasterformat.h"
#include "recipemapping.h"
#include "recipetexts.h"

namespace brodelia {

namespace {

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
    // Each pass drops one comment and the white space after it. A comment left open means the file
    // does not count as a web page.
    while (rest.startsWith("<!--")) {
        const qsizetype end = rest.indexOf("-->");
        if (end < 0) return false;
        rest = rest.sliced(end + 3).trimmed();
    }
    // Sixteen bytes hold the longest start, the 14 of "<!doctype html", and the byte after it,
    // without lowering the case of a whole page.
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

SniffedFormat SniffFormat(QByteArrayView bytes, const QString& encoding) {
    // This comes before the encoding is looked at, so a NUL byte refuses the file even where the
    // caller names an encoding.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        return {std::nullopt,
                ImportError{LineAt(bytes, nul),
                            0,
                            {QStringLiteral("a NUL byte: a binary file, not a recipe file"),
                             QStringLiteral("NUL のバイトがあります。レシピのファイルではなく、"
                                            "バイナリのファイルです")}}};
    }
    // No text or encoding is set here, so the page's reader gets the raw bytes and settles the
    // charset itself.
    if (StartsAsWebPage(bytes)) return {ExchangeFormat::Html, {}};
    ImportText decoded = DecodeImportText(bytes, encoding);
    if (decoded.error) return {std::nullopt, decoded.error};
    const QString text =
        QString::fromUtf8(WithoutByteOrderMark(decoded.converted ? *decoded.converted : bytes));
    // Moves the converted text out of `decoded`, so it may run only once; each call below is
    // returned at once.
    const auto sniffed = [&](ExchangeFormat format) {
        return SniffedFormat{format, std::nullopt, std::move(decoded.converted),
                             std::move(decoded.encoding)};
    };
    const QStringView start = QStringView(text).trimmed();
    if (start.startsWith(u'{') || start.startsWith(u'[')) return sniffed(ExchangeFormat::Json);
    if (HasMealMasterHeader(text)) return sniffed(ExchangeFormat::MealMaster);
    if (LooksLikeCsv(text)) return sniffed(ExchangeFormat::Csv);
    return {std::nullopt,
            ImportError{1,
                        0,
                        {QStringLiteral("neither JSON, nor MealMaster, nor CSV with a header "
                                        "row of %1")
                             .arg(CsvCaptionList()),
                         QStringLiteral("JSON でも MealMaster でも、1行目が %1 の見出しの CSV "
                                        "でもありません")
                             .arg(CsvCaptionList())}}};
}

// Only the web page reader takes the encoding; for the other formats the caller passes bytes
// already in UTF-8.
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
    const SniffedFormat sniffed = SniffFormat(bytes, options.encoding);
    // SniffFormat sets an error whenever it gives no format, so the dereference holds.
    if (!sniffed.format) return ImportOutcome::failure(*sniffed.error);
    ImportOutcome outcome =
        ImportAs(*sniffed.format, sniffed.text ? *sniffed.text : bytes, options);
    // An encoding named by the reader wins over the sniffed one.
    if (outcome.encoding.isEmpty()) outcome.encoding = sniffed.encoding;
    // Only the first unreadable recipe is reported, and the recipes that were read are dropped.
    if (options.strict && !outcome.error && !outcome.unreadable.isEmpty()) {
        return ImportOutcome::failure(outcome.unreadable.first());
    }
    RecipeMapping mapping;
    for (ImportedRecipe& recipe : outcome.recipes) mapping.fit(recipe);
    return outcome;
}

}  // namespace brodelia

#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "importedrecipe.h"

namespace brodelia {

// The largest import file read: this program's JSON of a full table of
// recipes whose every field is full-width text to its width is about 14 MB.
inline constexpr qint64 kMaxImportBytes = 32 * 1024 * 1024;

enum class ExchangeFormat { Json, MealMaster, Csv, Html };

// How an import reads its file.
struct ImportOptions {
    // The encoding to read the file in (an iconv name, as --encoding gives
    // it); empty: told from the bytes.
    QString encoding;
    // All or nothing: a recipe that cannot be read refuses the whole file,
    // where otherwise it is left out and named while the others are read.
    bool strict = false;
};

// The format of an import file from its content: a saved web page where it
// starts with a doctype or an <html>, <head>, <script> or <meta> tag, after
// any XML declaration and comments (told before the text is decoded, as a page
// is read in its own charset); else, read in `encoding` or the encoding told
// from its bytes (DecodeImportText), JSON where the text starts
// with an object or an array, MealMaster where a line opens a MealMaster
// recipe, CSV where the first row names a column by this program's captions.
// A binary file, or bytes that are not text in the encoding, are refused with
// the line it happens on.
struct SniffedFormat {
    std::optional<ExchangeFormat> format;
    std::optional<ImportError> error;
    // The text in UTF-8 where the file is in another encoding, for the reader.
    std::optional<QByteArray> text = std::nullopt;
    QString encoding = {};  // the encoding the file was read in
};
SniffedFormat SniffFormat(QByteArrayView bytes, const QString& encoding = {});

// Reads an import file with the importer of `format`; `options.encoding`, when
// not empty, is the charset a web page is read in.
ImportOutcome ImportAs(ExchangeFormat format, QByteArrayView bytes,
                       const ImportOptions& options = {});

// Reads an import file of any of the formats, told from its content, and fits
// every recipe to the collection's fields. A strict import refuses the whole
// file over the first recipe that cannot be read.
ImportOutcome ImportRecipes(QByteArrayView bytes, const ImportOptions& options = {});

}  // namespace brodelia

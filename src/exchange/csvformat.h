#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// The collection as RFC 4180 CSV in UTF-8 with a byte-order mark: a header row
// of the screen's captions, one row per recipe in the screen's order (name,
// genre, calories, salt, units, ingredients, method, memo), CR LF between
// rows and inside quoted fields. A cell a spreadsheet would run as a formula
// (one that starts with = + - @, a tab or a CR) is written after an
// apostrophe, and so is one that starts with the apostrophe.
QByteArray ExportCsv(const RecipeStore& store);

// Reads CSV with that header row (in any column order, its captions quoted or
// not, LF or CR LF rows), taking the apostrophe off the cells the export put
// one on. A column under another caption, a caption twice or no name column is
// an error, so a file of other columns is not read into the wrong fields. A
// row with more cells than the header is left out and named in `unreadable`;
// a quote that is not closed refuses the file, since every row after it would
// be read into its cell.
ImportOutcome ImportCsv(QByteArrayView bytes);

// Whether the text starts like this program's CSV: a first row that names a
// column by one of its captions, quoted or not.
bool LooksLikeCsv(QStringView text);

// The captions of the columns, for messages: "料理名, ジャンル, …".
QString CsvCaptionList();

}  // namespace brodelia

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// The collection as RFC 4180 CSV in UTF-8 with a byte-order mark: a header row
// of the screen's captions, one row per recipe in the screen's order (name,
// genre, calories, salt, units, ingredients, method, memo), CR LF between
// rows and inside quoted fields.
QByteArray ExportCsv(const RecipeStore& store);

// Reads CSV with that header row (in any column order, LF or CR LF rows). A
// column under another caption is an error, so a file of other columns is not
// read into the wrong fields.
ImportOutcome ImportCsv(QByteArrayView bytes);

// Whether the text starts like this program's CSV: its first caption.
bool LooksLikeCsv(QStringView text);

}  // namespace brodelia

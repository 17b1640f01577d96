#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// The collection as a UTF-8 JSON array of schema.org Recipe objects. Beside
// the schema.org properties each object carries what schema.org has no place
// for: "brodeliaSaltGrams", "brodeliaExchangeUnits", "brodeliaFields" (the
// stored text, the padding spaces at its end left off, of Reserved and of
// every field that an import of the schema.org value would not give back
// exactly: leading spaces, empty lines, lone line feeds, a calorie text that
// is not a number) and, for a field whose text alone would be saved as other bytes than the
// database file holds or that holds bytes that are not code page 932,
// "brodeliaFieldBytes" (the file's bytes of the field in hexadecimal).
// `fileRecords` holds the file's bytes of records 1 to RecipeCount, or is
// empty when there is no file to keep the bytes of.
QByteArray ExportJson(const RecipeStore& store, QByteArrayView fileRecords = {});

// Reads this program's own export and schema.org Recipe JSON-LD as web pages
// carry it: one object, an array, or an "@graph". A property with the stored
// text of a field is taken where the schema.org value beside it is still the
// one it gives, so an edit to the schema.org value wins.
ImportOutcome ImportJson(QByteArrayView bytes);

}  // namespace brodelia

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "exchange/importedrecipe.h"
#include "qstringprinter.h"
#include "store/recipetable.h"

namespace brodelia::test {

// A collection of the given recipes, each a list of field texts; every other
// field is empty (spaces) and Reserved holds four NUL characters.
using RecipeTexts = std::vector<std::pair<RecipeField, QString>>;
std::unique_ptr<RecipeStore> StoreOf(const std::vector<RecipeTexts>& recipes);

// The text of a field of an imported recipe, "<none>" when it gives none.
QString FieldOf(const ImportedRecipe& recipe, RecipeField field);

// The database file a save of the store writes into a fresh file.
QByteArray SavedBytes(const RecipeStore& store);

// Just the records of a database file, after its count.
QByteArray RecordsOf(const QByteArray& file);

// A fixed text of the tests, as a QString and as UTF-8 bytes.
QString U(const char16_t* text);
QByteArray Utf8(const char16_t* text);

}  // namespace brodelia::test

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

#include "common/cp932codec.h"
#include "exactrecord.h"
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
// `fileRecords` holds the file's bytes of records 1 to recipeCount, or is
// empty when there is no file to keep the bytes of.
QByteArray ExportJson(const RecipeStore& store, QByteArrayView fileRecords = {});

// The schema.org Recipe objects a JSON value holds: itself, the items of an
// array, or those of an "@graph" or a "mainEntity", at any depth.
QList<QJsonObject> SchemaRecipes(const QJsonValue& value);

// Reads schema.org Recipe objects, from a JSON file or a web page, into
// recipes. An object of this program's own export (with "brodelia…" keys)
// gives its stored texts back exactly; any other is a web recipe
// (RecipeOrigin::WebPage) whose texts are kept as the source states them for
// the mapping: the calories and the salt (saltContent, or a nutrition value
// labelled 食塩相当量 or 塩分) as written, recipeYield in `yield`,
// sodiumContent in `sodium`, the categories joined with "、", HowToSection
// names as headings before their steps.
class SchemaRecipeReader {
public:
    // `japanesePage`: the page the object comes from is in Japanese.
    ImportedRecipe read(const QJsonObject& object, int ordinal, bool japanesePage = false);

private:
    std::optional<QString> storedField(RecipeField field, const QJsonObject& object);
    std::optional<QString> exactText(RecipeField field, const QString& stored,
                                     const QJsonObject& object);

    Cp932Codec m_codec;
    ExactRecords m_exact;
};

// Reads this program's own export and schema.org Recipe JSON-LD as web pages
// carry it: one object, an array, or an "@graph". A property with the stored
// text of a field is taken where the schema.org value beside it is still the
// one it gives, so an edit to the schema.org value wins.
ImportOutcome ImportJson(QByteArrayView bytes);

}  // namespace brodelia

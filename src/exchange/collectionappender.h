#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/cp932codec.h"
#include "importedrecipe.h"
#include "store/recipetable.h"

namespace brodelia {

// What became of one imported recipe.
struct AppendVerdict {
    int ordinal = 0;
    int line = 0;
    QString name;          // trimmed, as the file gave it
    int position = 0;      // where it was added; 0 when it was skipped
    QString skipped;       // why it was skipped
    QStringList warnings;  // fields cut to their width, characters that became "?" or spaces
    QStringList notes;     // what the import did to fit the recipe (its yield)
};

// Appends imported recipes after RecipeCount, as the window's register does:
// every field by the fixed-width rule, Reserved as the position holds it
// unless the file gives it. A recipe without a name, and every recipe once the
// table holds 1000, is skipped. Every field from outside passes here: a
// control character other than tab, LF and CR (a NUL escaped in a JSON string)
// is stored as a space, with a warning that names the field.
class CollectionAppender {
public:
    QList<AppendVerdict> append(RecipeStore& store, const QList<ImportedRecipe>& recipes);

private:
    AppendVerdict appendOne(RecipeStore& store, const ImportedRecipe& recipe);
    void checkField(RecipeField field, const QString& text, QStringList& warnings);

    Cp932Codec m_codec;
};

}  // namespace brodelia

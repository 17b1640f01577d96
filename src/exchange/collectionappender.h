#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/cp932codec.h"
#include "importedrecipe.h"
#include "importmessage.h"
#include "store/recipetable.h"

namespace brodelia {

// What became of one imported recipe.
struct AppendVerdict {
    int ordinal = 0;
    int line = 0;
    QString name;                   // trimmed, as the file gave it
    int position = 0;               // where it was added; 0 when it was skipped
    ImportMessage skipped;          // why it was skipped
    QList<ImportMessage> warnings;  // fields cut to their width, characters that became "?"
    QList<ImportMessage> notes;     // what the import did to fit the recipe (its yield)
};

// Appends imported recipes after recipeCount, as the window's register does:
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
    void checkField(RecipeField field, const QString& text, QList<ImportMessage>& warnings);

    Cp932Codec m_codec;
};

// Appends the records of another collection after store's recipeCount, as
// far as the table has room; returns how many were appended.
int AppendRecords(RecipeStore& store, const RecipeStore& from);

// The verdicts of an import with the recipes of the file that could not be
// read among them, as skipped ones, in the file's order.
QList<AppendVerdict> WithUnreadable(QList<AppendVerdict> verdicts,
                                    const QList<ImportError>& unreadable);

}  // namespace brodelia

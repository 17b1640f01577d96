#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "importmessage.h"
#include "store/recipefield.h"

namespace brodelia {

// Who wrote the file a recipe comes from. This program's own formats carry
// stored texts, which are taken as they are; other recipe programs' files and
// web pages carry texts that the mapping fits to the fields first (the yield,
// the calories and the salt read from what the source states, the units worked
// out from the calories).
enum class RecipeOrigin {
    Collection,    // this program's JSON, CSV or MealMaster lines
    OtherProgram,  // another recipe manager's MealMaster or JSON
    WebPage,       // a saved web page or schema.org JSON-LD: texts may hold markup
};

// One recipe as an import file gives it, before it is put into the collection.
struct ImportedRecipe {
    int ordinal = 0;  // 1 for the first recipe of the file
    int line = 0;     // the line it starts on, 0 where the format has no lines to name

    // The text of each field before the fixed-width rule; a field the file does
    // not give is left as the position holds it (Reserved, for most formats).
    // From another program or a web page, Calories and Salt hold the text the
    // source states ("1,200 kcal", "1.3g") until the mapping reads it.
    std::array<std::optional<QString>, kFieldCount> fields;
    // The field's text is its stored form from this program's own export: it
    // is written back as it was, so a cut or a "?" is nothing to warn about,
    // and the mapping leaves it alone.
    std::array<bool, kFieldCount> exact{};

    RecipeOrigin origin = RecipeOrigin::Collection;
    // The yield the source states ("2人分", "8 servings", "1 loaf"); empty
    // where it states none.
    QString yield;
    // The sodium the source states (schema.org sodiumContent: "1658 mg", or
    // on Japanese pages often 食塩相当量 in grams); empty where it states none.
    QString sodium;
    // The page is in Japanese (its lang, or Japanese text in the recipe).
    bool japanese = false;
    // What the mapping did that the import report says (the amounts scaled
    // from the source's yield, the yield kept on the first ingredient line).
    QList<ImportMessage> notes;

    std::optional<QString>& operator[](RecipeField field) {
        return fields[static_cast<int>(field)];
    }
    const std::optional<QString>& operator[](RecipeField field) const {
        return fields[static_cast<int>(field)];
    }
};

// Why a file, or one recipe of it, cannot be imported.
struct ImportError {
    int line = 0;    // 0 where there is no line to name
    int recipe = 0;  // the recipe it happened in, 0 where none
    ImportMessage what;
};

struct ImportOutcome {
    QList<ImportedRecipe> recipes;
    // Set when the file cannot be imported at all: nothing of it is taken then.
    std::optional<ImportError> error;
    // Recipes that could not be read and were left out while the others were
    // read (a MealMaster recipe without its end line, a CSV row of too many
    // cells); a strict import refuses the file over the first of them.
    QList<ImportError> unreadable;
    // The encoding the file was read in ("UTF-8", "CP932", "CP1252", "CP437",
    // or the page's charset), for the report.
    QString encoding;

    static ImportOutcome failure(int line, ImportMessage what, int recipe = 0) {
        ImportOutcome outcome;
        outcome.error = ImportError{line, recipe, std::move(what)};
        return outcome;
    }
    static ImportOutcome failure(ImportError error) {
        ImportOutcome outcome;
        outcome.error = std::move(error);
        return outcome;
    }
};

}  // namespace brodelia

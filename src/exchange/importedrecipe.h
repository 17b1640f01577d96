#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "store/recipefield.h"

namespace brodelia {

// One recipe as an import file gives it, before it is put into the collection.
struct ImportedRecipe {
    int ordinal = 0;  // 1 for the first recipe of the file
    int line = 0;     // the line it starts on, 0 where the format has no lines to name

    // The text of each field before the fixed-width rule; a field the file does
    // not give is left as the position holds it (Reserved, for most formats).
    std::array<std::optional<QString>, kFieldCount> fields;
    // The field's text is its stored form from this program's own export: it
    // is written back as it was, so a cut or a "?" is nothing to warn about.
    std::array<bool, kFieldCount> exact{};

    std::optional<QString>& operator[](RecipeField field) {
        return fields[static_cast<int>(field)];
    }
    const std::optional<QString>& operator[](RecipeField field) const {
        return fields[static_cast<int>(field)];
    }
};

// Why a file cannot be imported at all: nothing of it is taken then.
struct ImportError {
    int line = 0;    // 0 where there is no line to name
    int recipe = 0;  // the recipe it happened in, 0 where none
    QString what;
};

struct ImportOutcome {
    QList<ImportedRecipe> recipes;
    std::optional<ImportError> error;

    static ImportOutcome failure(int line, QString what, int recipe = 0) {
        ImportOutcome outcome;
        outcome.error = ImportError{line, recipe, std::move(what)};
        return outcome;
    }
};

}  // namespace brodelia

/*
 * Judges a single import by rules restated here. CheckImport runs the chosen importer, hands a
 * failed outcome to CheckError and any other to CheckRecipes, and tries CheckAppend only on
 * recipes that passed. Each check returns an empty text when satisfied, or else describes the
 * first violation, and that text decides whether the next step runs. CheckAppend keeps one static
 * table across calls, so two calls must not overlap.
 */
#include "importchecker.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "exchange/collectionappender.h"
#include "exchange/importformat.h"

namespace brodelia::fuzz {

namespace {

// Room for 1000 recipes, and each field's width in characters, as the record
// layout gives them, independently of the program's own constants.
constexpr int kTableRoom = 1000;
constexpr std::array<std::pair<RecipeField, int>, 9> kFieldWidths = {{
    {RecipeField::Name, 40},
    {RecipeField::Genre, 20},
    {RecipeField::Calories, 4},
    {RecipeField::ExchangeUnits, 4},
    {RecipeField::Salt, 4},
    {RecipeField::Reserved, 4},
    {RecipeField::Ingredients, 400},
    {RecipeField::Method, 1600},
    {RecipeField::Memo, 200},
}};

QString CheckError(const ImportOutcome& outcome, int lastLine) {
    if (!outcome.recipes.isEmpty()) return QStringLiteral("an error came with recipes");
    if (outcome.error->what.english.isEmpty()) return QStringLiteral("an error without a reason");
    if (outcome.error->line < 0 || outcome.error->line > lastLine) {
        return QStringLiteral("an error on line %1 of %2").arg(outcome.error->line).arg(lastLine);
    }
    return {};
}

// The recipes read and those left out are numbered 1, 2, ... in the file's
// order, each number given once.
QString CheckNumbering(const ImportOutcome& outcome) {
    std::vector<int> numbers;
    for (const ImportedRecipe& recipe : outcome.recipes) numbers.push_back(recipe.ordinal);
    // Order is tested before the unreadable ones join, because they come in a list of their own.
    // Equal neighbours still count as sorted; the loop below catches them.
    if (!std::is_sorted(numbers.begin(), numbers.end())) {
        return QStringLiteral("recipes out of order");
    }
    for (const ImportError& left : outcome.unreadable) numbers.push_back(left.recipe);
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Recipes 1 and 3 with an unreadable 2 sort to 1, 2, 3 and pass; 1, 1 fails at the second
        // place, which must hold 2.
        if (numbers[i] != int(i) + 1) {
            return QStringLiteral("recipe %1 numbered %2").arg(i + 1).arg(numbers[i]);
        }
    }
    return {};
}

QString CheckRecipes(const ImportOutcome& outcome, int lastLine) {
    if (QString violation = CheckNumbering(outcome); !violation.isEmpty()) return violation;
    for (const ImportError& left : outcome.unreadable) {
        if (left.what.english.isEmpty())
            return QStringLiteral("a recipe left out without a reason");
        if (left.line < 0 || left.line > lastLine) {
            return QStringLiteral("a recipe left out on line %1 of %2")
                .arg(left.line)
                .arg(lastLine);
        }
    }
    for (qsizetype i = 0; i < outcome.recipes.size(); ++i) {
        const ImportedRecipe& recipe = outcome.recipes[i];
        if (recipe.line < 0 || recipe.line > lastLine) {
            return QStringLiteral("recipe %1 on line %2 of %3")
                .arg(i + 1)
                .arg(recipe.line)
                .arg(lastLine);
        }
    }
    return {};
}

QString CheckAppend(const ImportOutcome& outcome) {
    // Only recipeCount is reset per call, to 999; text written by earlier inputs stays in the
    // table.
    static RecipeStore store;
    store.recipeCount = kTableRoom - 1;
    const QList<AppendVerdict> verdicts = CollectionAppender().append(store, outcome.recipes);
    const auto added = std::count_if(verdicts.begin(), verdicts.end(),
                                     [](const AppendVerdict& v) { return v.position != 0; });
    if (added > 1 || store.recipeCount > kTableRoom) {
        return QStringLiteral("%1 recipes added to a table with room for one").arg(added);
    }
    // The one free position is 999 + 1 = 1000, so an added recipe is looked up there. With none
    // added there is nothing to measure.
    if (added == 1) {
        for (const auto& [field, width] : kFieldWidths) {
            if (store.table.fieldView(kTableRoom, field).size() != width) {
                return QStringLiteral("a field of the added recipe is not its width");
            }
        }
    }
    return {};
}

}  // namespace

// The line limit is an upper bound: CR LF counts twice, so two lines joined by it give 3.
QString CheckImport(ExchangeFormat format, const QByteArray& bytes) {
    // Each line break is LF, CR LF or a lone CR: no line lies past this one.
    const int lastLine = int(bytes.count('\n') + bytes.count('\r')) + 1;
    const ImportOutcome outcome = ImportAs(format, bytes);
    QString violation =
        outcome.error ? CheckError(outcome, lastLine) : CheckRecipes(outcome, lastLine);
    if (violation.isEmpty() && !outcome.error) violation = CheckAppend(outcome);
    if (violation.isEmpty()) {
        // Sniffing may settle on another format, so its recipes are not compared; only an error is
        // checked, against the same line limit.
        const ImportOutcome sniffed = ImportRecipes(bytes);
        if (sniffed.error) violation = CheckError(sniffed, lastLine);
    }
    return violation;
}

}  // namespace brodelia::fuzz

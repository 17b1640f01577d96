/*
 * Brings a recipe from any source to the forms the collection holds, through steps that each
 * rewrite the same ImportedRecipe in place. A recipe from outside the collection has its texts
 * tidied first, then its calories, salt and units worked out, then its ingredient amounts brought
 * to four people; fitting the characters follows for every origin. The Given() test keeps the
 * tidying and the character fitting off fields flagged in `exact`. The steps lean on their order:
 * the yield step splits the ingredients at the CR LF that the tidying joined them with.
 */
#include "recipemapping.h"

#include <QLocale>

#include "common/unitsrule.h"
#include "cp932fitting.h"
#include "markuptext.h"
#include "nutritiontext.h"
#include "recipetexts.h"
#include "yieldscaling.h"

namespace brodelia {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
constexpr double kPeople = 4;

bool IsLongField(RecipeField field) {
    return field == RecipeField::Ingredients || field == RecipeField::Method ||
           field == RecipeField::Memo;
}

// False for an absent field too, so a caller may dereference recipe[field] once this holds.
bool Given(const ImportedRecipe& recipe, RecipeField field) {
    return recipe[field] && !recipe.exact[static_cast<int>(field)];
}

bool IsFoldedSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v' ||
           c == QChar(0x00A0);
}

// Runs of white space (NBSP included) as one space, none at either end. The
// full-width space is Japanese text's own spacing ("さば　2切れ") and stays.
QString FoldedSpaces(QStringView text) { return FoldedRuns(text, IsFoldedSpace); }

// A long field's lines each trimmed, the empty ones between paragraphs kept
// once and those at either end left out; the ingredients keep no empty line.
QString TidiedLines(QStringView text, bool keepParagraphs) {
    QStringList lines;
    for (QStringView line : text.tokenize(u'\n')) {
        QString tidied = line.toString();
        tidied.remove(u'\r');
        tidied = FoldedSpaces(tidied);
        // With paragraphs kept, the lines "a", "", "", "b", "" become "a", "", "b", "": the second
        // blank follows a blank and is dropped, and the loop below removes the last one. Without
        // them only "a" and "b" stay.
        if (tidied.isEmpty() && (!keepParagraphs || lines.isEmpty() || lines.last().isEmpty())) {
            continue;
        }
        lines.append(tidied);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(kLineBreak);
}

QString YieldLine(const QString& yield) {
    return QStringLiteral("（元のレシピは%1）").arg(FoldedSpaces(yield));
}

}  // namespace

void RecipeMapping::fit(ImportedRecipe& recipe) {
    if (recipe.origin != RecipeOrigin::Collection) {
        tidyTexts(recipe);
        fitNutrition(recipe);
        fitYield(recipe);
    }
    // Last, so that the amounts are read as the source wrote them ("2½", not "21/2").
    fitCharacters(recipe);
}

void RecipeMapping::tidyTexts(ImportedRecipe& recipe) {
    for (RecipeField field : kAllFields) {
        if (!Given(recipe, field)) continue;
        QString text = *recipe[field];
        // Markup goes before the folding, so that white space written as character references is
        // folded as well.
        if (recipe.origin == RecipeOrigin::WebPage) text = PlainTextOfMarkup(text);
        recipe[field] = IsLongField(field) ? TidiedLines(text, field != RecipeField::Ingredients)
                                           : FoldedSpaces(text);
    }
}

void RecipeMapping::fitCharacters(ImportedRecipe& recipe) {
    for (RecipeField field : kAllFields) {
        if (Given(recipe, field)) recipe[field] = NearestCp932Text(*recipe[field], m_codec);
    }
}

void RecipeMapping::fitNutrition(ImportedRecipe& recipe) {
    if (Given(recipe, RecipeField::Calories)) {
        recipe[RecipeField::Calories] = CaloriesFromText(*recipe[RecipeField::Calories]);
    }
    // A stated salt wins; the sodium is read only where the salt is absent or empty.
    if (Given(recipe, RecipeField::Salt) && !recipe[RecipeField::Salt]->isEmpty()) {
        recipe[RecipeField::Salt] = SaltFromText(*recipe[RecipeField::Salt]);
    } else if (!recipe.exact[static_cast<int>(RecipeField::Salt)] && !recipe.sodium.isEmpty()) {
        recipe[RecipeField::Salt] = SaltFromSodium(recipe.sodium, recipe.japanese);
    }
    const std::optional<QString>& units = recipe[RecipeField::ExchangeUnits];
    // Taken after the calories were reduced to a number, so the units follow from the value the
    // recipe keeps. An empty text gives no units.
    const QString calories = recipe[RecipeField::Calories].value_or(QString());
    if ((!units || units->isEmpty()) && !calories.isEmpty()) {
        recipe[RecipeField::ExchangeUnits] = ExchangeUnitsText(calories, QLocale());
    }
}

void RecipeMapping::fitYield(ImportedRecipe& recipe) {
    const QString yield = FoldedSpaces(recipe.yield);
    // Ingredients flagged as exact stay untouched, since both scaling and the added yield line
    // would change them.
    if (yield.isEmpty() || recipe.exact[static_cast<int>(RecipeField::Ingredients)]) return;
    const std::optional<double> people = PeopleInYield(yield);
    if (people && *people == kPeople) return;
    const QString ingredients = recipe[RecipeField::Ingredients].value_or(QString());
    // Splitting an empty text would give one empty line, which would then stand below the yield
    // line.
    QStringList lines = ingredients.isEmpty() ? QStringList() : ingredients.split(kLineBreak);
    if (people) {
        // A yield of 2 people gives the factor 4 / 2 = 2. If no amount could be scaled, control
        // falls through to the yield line below.
        const ScaledIngredients scaled = ScaleIngredients(lines, kPeople / *people);
        if (scaled.amountsScaled > 0) {
            recipe[RecipeField::Ingredients] = scaled.lines.join(kLineBreak);
            recipe.notes.append(
                {QStringLiteral("amounts scaled from the source's yield \"%1\" to 4 people (%2 "
                                "amounts; the others kept as written)")
                     .arg(yield)
                     .arg(scaled.amountsScaled),
                 QStringLiteral("元のレシピは「%1」: 分量を4人分に直しました（%2か所。ほかは"
                                "そのまま）")
                     .arg(yield)
                     .arg(scaled.amountsScaled)});
            return;
        }
    }
    lines.prepend(YieldLine(yield));
    recipe[RecipeField::Ingredients] = lines.join(kLineBreak);
    recipe.notes.append(
        {(people ? QStringLiteral("no amount to scale for the source's yield \"%1\"")
                 : QStringLiteral("the source's yield \"%1\" is not people"))
                 .arg(yield) +
             QStringLiteral(": amounts kept, the yield put on the first ingredient line"),
         (people ? QStringLiteral("元のレシピは「%1」: 直せる分量がありません")
                 : QStringLiteral("元のレシピは「%1」で、人数ではありません"))
                 .arg(yield) +
             QStringLiteral("。分量はそのままで、材料の1行目に書きました")});
}

}  // namespace brodelia

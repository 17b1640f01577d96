#pragma once

#include <libxml/tree.h>

#include <QJsonObject>
#include <optional>

namespace brodelia {

// A recipe read from what a page shows, for a page that gives no schema.org
// Recipe: its name from the first <h1> (else the last heading of the top three
// levels before its ingredients, else og:title, else <title>); its
// ingredients and its method each from the first part of the page that names
// them, by its class or id ("wprm-recipe-ingredients", "mv-create-instructions")
// or by the heading before it ("Ingredients", "Zutaten", "材料", "作り方"),
// a line for each list item or block; the calories, the sodium and the yield
// where a recipe card shows them under a class of their own. Navigation, footers, asides and forms
// are passed over. In the shape of the recipe's JSON-LD, for the one schema.org
// reader, without recipeInstructions where the page shows no method; nothing
// where it shows no ingredients.
struct ShownRecipe {
    QJsonObject object;
    int line = 0;  // where its ingredients start
};

std::optional<ShownRecipe> ShownRecipeOf(const xmlNode* root);

}  // namespace brodelia

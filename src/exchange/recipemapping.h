#pragma once

#include "common/cp932codec.h"
#include "importedrecipe.h"

namespace brodelia {

// Fits a recipe as a reader gave it to the collection's eight fields, the one
// mapping for every format. Every field that is not a stored text of this
// program's own export gets its characters that code page 932 cannot hold
// turned into their nearest forms. A recipe of another program or a web page
// also gets:
// - its markup gone (web pages: tags left out, character references decoded)
//   and its white space tidied (a short field on one line, each line of a long
//   one trimmed);
// - whole kcal read from its calories, grams of salt from its salt or sodium,
//   and the units worked out from the calories where it states none;
// - its ingredient amounts brought from the yield it states to four people,
//   or, where nothing can be scaled or the yield is not people, that yield
//   kept on the first ingredient line ("（元のレシピは2個分）").
// What was done to the yield goes into the recipe's notes.
class RecipeMapping {
public:
    void fit(ImportedRecipe& recipe);

private:
    static void tidyTexts(ImportedRecipe& recipe);
    void fitCharacters(ImportedRecipe& recipe);
    static void fitNutrition(ImportedRecipe& recipe);
    static void fitYield(ImportedRecipe& recipe);

    Cp932Codec m_codec;
};

}  // namespace brodelia

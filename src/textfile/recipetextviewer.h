#pragma once

#include <QString>

namespace brodelia {

// Shows the recipe text file's text to the user in a window of its own that
// takes the focus, without waiting for it to be closed: the program's viewer,
// or a recorder in the tests.
class RecipeTextViewer {
public:
    virtual ~RecipeTextViewer() = default;
    virtual void showRecipeText(const QString& text) = 0;
};

}  // namespace brodelia

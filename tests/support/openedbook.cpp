/*
 * Sets up a started RecipeBook on a database made from a test's recipes. The recipes go into a
 * temporary store, which is saved under the name the book then loads, so the test data passes
 * through the real file format. The message box is shared by the save and the load.
 */
#include "openedbook.h"

#include <memory>

#include "store/databasefile.h"

namespace brodelia::test {

void StoreFixture(RecipeTable& table, int position, const RecipeFixture& recipe) {
    table.storeField(position, RecipeField::Name, recipe.name);
    table.storeField(position, RecipeField::Genre, recipe.genre);
    table.storeField(position, RecipeField::Calories, recipe.calories);
    // The fixture lists salt before units while the table has them the other way round; naming
    // each field keeps them apart.
    table.storeField(position, RecipeField::ExchangeUnits, recipe.units);
    table.storeField(position, RecipeField::Salt, recipe.salt);
    table.storeField(position, RecipeField::Reserved, QString());
    table.storeField(position, RecipeField::Ingredients, recipe.ingredients);
    table.storeField(position, RecipeField::Method, recipe.method);
    table.storeField(position, RecipeField::Memo, recipe.memo);
}

OpenedBook::OpenedBook(std::initializer_list<RecipeFixture> recipes) {
    auto written = std::make_unique<RecipeStore>();
    for (const RecipeFixture& recipe : recipes) {
        // Counted up first because positions start at 1; an empty list saves a database with no
        // recipes.
        ++written->recipeCount;
        StoreFixture(written->table, written->recipeCount, recipe);
    }
    SaveDatabase(*written, QStringLiteral("brodelia.dat"), m_messages);
    m_book.loadDatabase();
    // Cleared last, so a test sees only the boxes its own steps bring up.
    m_messages.clear();
}

bool OpenedBook::keywordsEmpty() const {
    for (ScreenBox keyword : kKeywordBoxes)
        if (!m_book.screen().boxText(keyword).isEmpty()) return false;
    return true;
}

}  // namespace brodelia::test

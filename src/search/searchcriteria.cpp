/*
 * Tests a single record, building the matcher anew on every call.
 */
#include "searchcriteria.h"

#include "search/criteriamatcher.h"

namespace brodelia {

bool RecipeMatches(const SearchCriteria& criteria, const RecipeTable& table, int position) {
    return CriteriaMatcher(criteria).matches(table, position);
}

}  // namespace brodelia

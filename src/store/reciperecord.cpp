/*
 * Writes and compares fixed-width fields under one rule, so that holds tells beforehand whether
 * setField would change anything.
 */
#include "reciperecord.h"

#include <algorithm>

namespace brodelia {

void RecipeRecord::setField(RecipeField field, QStringView text) {
    char16_t* begin = m_chars.data() + FieldOffset(field);
    const qsizetype width = FieldWidth(field);
    const qsizetype kept = std::min(width, text.size());
    std::copy_n(text.utf16(), kept, begin);
    std::fill(begin + kept, begin + width, u' ');
}

bool RecipeRecord::holds(RecipeField field, QStringView text) const {
    const QStringView stored = this->field(field);
    const qsizetype kept = std::min(stored.size(), text.size());
    // NUL is not a space, so a new record's field does not hold an empty text.
    return stored.first(kept) == text.first(kept) &&
           std::all_of(stored.begin() + kept, stored.end(), [](QChar c) { return c == u' '; });
}

}  // namespace brodelia

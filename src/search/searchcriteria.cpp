#include "searchcriteria.h"

#include "common/leadingnumber.h"
#include "store/recipetable.h"

namespace brodelia {

namespace {

// Whether `fragment` (not empty) occurs in `field`, code unit for code unit.
// Qt's general search rehashes at every position of the field; looking for the
// fragment's first character with the vectorised single-character search and
// comparing only where it stands is several times faster on recipe texts.
bool ContainsExactly(QStringView field, QStringView fragment) {
    const QChar first = fragment.front();
    const qsizetype last = field.size() - fragment.size();
    for (qsizetype at = field.indexOf(first); at >= 0 && at <= last;
         at = field.indexOf(first, at + 1)) {
        if (field.sliced(at, fragment.size()) == fragment) return true;
    }
    return false;
}

}  // namespace

bool CriterionPasses(CriterionTest test, QStringView criterion, QStringView field) {
    if (criterion.isEmpty()) return true;
    switch (test) {
        case CriterionTest::Substring:
            return ContainsExactly(field, criterion);
        case CriterionTest::Equal:
            return LeadingNumber(field) == LeadingNumber(criterion);
        case CriterionTest::Minimum:
            return LeadingNumber(field) >= LeadingNumber(criterion);
        case CriterionTest::Maximum:
            return LeadingNumber(field) <= LeadingNumber(criterion);
    }
    return false;
}

bool RecipeMatches(const SearchCriteria& criteria, const RecipeTable& table, int position) {
    for (int i = 0; i < kCriteriaCount; ++i) {
        const Criterion& criterion = kCriteria[i];
        if (!CriterionPasses(criterion.test, criteria.texts[i],
                             table.fieldView(position, criterion.field)))
            return false;
    }
    return true;
}

}  // namespace brodelia

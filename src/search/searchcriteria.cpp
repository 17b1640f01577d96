#include "searchcriteria.h"

#include "common/leadingnumber.h"
#include "store/recipetable.h"

namespace brodelia {

bool CriterionPasses(CriterionTest test, QStringView criterion, QStringView field) {
    if (criterion.isEmpty()) return true;
    switch (test) {
        case CriterionTest::Substring:
            return field.contains(criterion, Qt::CaseSensitive);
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

#include "criteriamatcher.h"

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
    for (qsizetype at = field.indexOf(first, 0, Qt::CaseSensitive); at >= 0 && at <= last;
         at = field.indexOf(first, at + 1, Qt::CaseSensitive)) {
        if (field.sliced(at, fragment.size()) == fragment) return true;
    }
    return false;
}

}  // namespace

CriteriaMatcher::CriteriaMatcher(const SearchCriteria& criteria) {
    m_tests.reserve(kCriteriaCount);
    for (int i = 0; i < kCriteriaCount; ++i) {
        const QString& text = criteria.texts[i];
        if (text.isEmpty()) continue;
        const Criterion& criterion = kCriteria[i];
        const bool numeric = criterion.test != CriterionTest::Substring;
        m_tests.push_back(
            {criterion.field, criterion.test, text, numeric ? LeadingNumber(text) : 0.0});
    }
}

bool CriteriaMatcher::matches(const RecipeTable& table, int position) const {
    for (const Test& test : m_tests) {
        if (!passes(test, table.fieldView(position, test.field))) return false;
    }
    return true;
}

bool CriteriaMatcher::passes(const Test& test, QStringView field) {
    switch (test.test) {
        case CriterionTest::Substring:
            return ContainsExactly(field, test.text);
        case CriterionTest::Equal:
            return LeadingNumber(field) == test.number;
        case CriterionTest::Minimum:
            return LeadingNumber(field) >= test.number;
        case CriterionTest::Maximum:
            return LeadingNumber(field) <= test.number;
    }
    return false;
}

}  // namespace brodelia

#pragma once

#include <QString>
#include <vector>

#include "search/searchcriteria.h"

namespace brodelia {

class RecipeTable;

// The criteria of one scan made ready to test many records: the empty ones,
// which every record passes, are left out, and the number of each numeric
// criterion is read once instead of once per record. The others keep the
// scan order, and a record's tests stop at the first that fails.
class CriteriaMatcher {
public:
    explicit CriteriaMatcher(const SearchCriteria& criteria);

    bool matches(const RecipeTable& table, int position) const;

private:
    struct Test {
        RecipeField field;
        CriterionTest test;
        QString text;   // the fragment of a substring test
        double number;  // LeadingNumber of the criterion, for the numeric tests
    };

    static bool passes(const Test& test, QStringView field);

    std::vector<Test> m_tests;
};

}  // namespace brodelia

#pragma once

#include <QString>
#include <array>

#include "common/screenbox.h"
#include "store/recipefield.h"

namespace brodelia {

// How one criterion is tested against its record field. Every test passes for
// an empty criterion (no characters at all; a text of spaces is not empty).
enum class CriterionTest {
    Substring,  // the criterion occurs in the whole fixed-width field, case and width exact
    Equal,      // LeadingNumber of the field equals that of the criterion
    Minimum,    // LeadingNumber of the field is not below that of the criterion
    Maximum,    // LeadingNumber of the field is not above that of the criterion
};

// One criterion: the box its text is read from, the field it is tested
// against and the test.
struct Criterion {
    ScreenBox box;
    RecipeField field;
    CriterionTest test;
};

inline constexpr int kCriteriaCount = 21;

// The criteria in the order the scan tests them.
inline constexpr std::array<Criterion, kCriteriaCount> kCriteria = {{
    {ScreenBox::Name, RecipeField::Name, CriterionTest::Substring},
    {ScreenBox::Genre, RecipeField::Genre, CriterionTest::Substring},
    {ScreenBox::Ingredients, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword1, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword2, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword3, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword4, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword5, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword6, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Keyword7, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Method, RecipeField::Method, CriterionTest::Substring},
    {ScreenBox::Memo, RecipeField::Memo, CriterionTest::Substring},
    {ScreenBox::Calories, RecipeField::Calories, CriterionTest::Equal},
    {ScreenBox::Salt, RecipeField::Salt, CriterionTest::Equal},
    {ScreenBox::CaloriesLowest, RecipeField::Calories, CriterionTest::Minimum},
    {ScreenBox::CaloriesHighest, RecipeField::Calories, CriterionTest::Maximum},
    {ScreenBox::SaltLowest, RecipeField::Salt, CriterionTest::Minimum},
    {ScreenBox::SaltHighest, RecipeField::Salt, CriterionTest::Maximum},
    {ScreenBox::Units, RecipeField::ExchangeUnits, CriterionTest::Equal},
    {ScreenBox::UnitsLowest, RecipeField::ExchangeUnits, CriterionTest::Minimum},
    {ScreenBox::UnitsHighest, RecipeField::ExchangeUnits, CriterionTest::Maximum},
}};

// The 21 criterion texts, in the order of kCriteria, each a verbatim copy of
// its box. All empty until the first capture.
struct SearchCriteria {
    std::array<QString, kCriteriaCount> texts;
};

}  // namespace brodelia

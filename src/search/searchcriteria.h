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
    {ScreenBox::CookMain0, RecipeField::Name, CriterionTest::Substring},
    {ScreenBox::CookMain1, RecipeField::Genre, CriterionTest::Substring},
    {ScreenBox::Zairyou, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey0, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey1, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey2, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey3, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey4, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey5, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Zaikey6, RecipeField::Ingredients, CriterionTest::Substring},
    {ScreenBox::Make, RecipeField::Method, CriterionTest::Substring},
    {ScreenBox::Memo, RecipeField::Memo, CriterionTest::Substring},
    {ScreenBox::CookMain2, RecipeField::Calories, CriterionTest::Equal},
    {ScreenBox::CookMain3, RecipeField::Salt, CriterionTest::Equal},
    {ScreenBox::CookMain5, RecipeField::Calories, CriterionTest::Minimum},
    {ScreenBox::CookMain6, RecipeField::Calories, CriterionTest::Maximum},
    {ScreenBox::CookMain7, RecipeField::Salt, CriterionTest::Minimum},
    {ScreenBox::CookMain8, RecipeField::Salt, CriterionTest::Maximum},
    {ScreenBox::CookMain4, RecipeField::ExchangeUnits, CriterionTest::Equal},
    {ScreenBox::CookMain9, RecipeField::ExchangeUnits, CriterionTest::Minimum},
    {ScreenBox::CookMain10, RecipeField::ExchangeUnits, CriterionTest::Maximum},
}};

// The 21 criterion texts, in the order of kCriteria, each a verbatim copy of
// its box. All empty until the first capture.
struct SearchCriteria {
    std::array<QString, kCriteriaCount> texts;
};

}  // namespace brodelia

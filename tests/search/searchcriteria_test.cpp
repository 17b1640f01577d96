/*
 * Checks which recipes the texts typed into the search boxes select. A case puts its texts into a
 * BoxTexts screen, RecipeSearch::captureCriteria copies them into criteria, and a CriteriaMatcher
 * built on those criteria judges the recipe stored at position 1 of a RecipeTable. The capture has
 * to run before the criteria are read, because the matcher is given the captured texts and not the
 * screen. The last test stops after the capture and compares the copied texts with what the boxes
 * held.
 */
#include "search/searchcriteria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "casename.h"
#include "openedbook.h"
#include "search/criteriamatcher.h"
#include "search/recipesearch.h"
#include "store/recipetable.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;
using test::RecipeFixture;

// The 21 boxes alone, for capturing criteria without a window.
class BoxTexts : public ScreenText {
public:
    // The box value is used directly as the array index, so the boxes must be numbered from 0 to
    // kScreenBoxCount - 1 without gaps.
    QString boxText(ScreenBox box) const override { return m_texts[static_cast<int>(box)]; }
    void setBoxText(ScreenBox box, const QString& text) override {
        m_texts[static_cast<int>(box)] = text;
    }

private:
    // Boxes that no case sets stay default-constructed, that is empty, and an empty box puts no
    // condition on the recipe: the first two cases match with every box empty.
    std::array<QString, kScreenBoxCount> m_texts;
};

// One row of the table below: the recipe to store, the texts to type and the expected verdict. The
// fields are filled by position in the braces, so changing their order here means changing every
// row.
struct MatchCase {
    const char* what;
    RecipeFixture recipe;
    // Only the boxes a case cares about. If a box were listed twice, the later text would replace
    // the earlier one.
    std::vector<std::pair<ScreenBox, QString>> boxes;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words instead of a dump
// of the struct's bytes, so it has to stay in the namespace of MatchCase.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.what; }

// The values are chosen to tell boxes apart. Salt is 2.5 and units 4, so a matcher that mixed up
// the two would fail the cases that type 4 into the salt box or 2.5 into the units box. This
// constant and k40 must stand above kMatchCases, since objects in one source file are initialised
// in the order they are defined.
const RecipeFixture kCurry = {
    .name = u"チキンカレー"_s,
    .genre = u"洋食"_s,
    .calories = u"320"_s,
    .salt = u"2.5"_s,
    .units = u"4"_s,
    .ingredients = u"鶏肉 400g\r\n玉ねぎ 2個\r\nカレールウ 1箱"_s,
    .method = u"鶏肉を炒め、玉ねぎを加えて煮込む。"_s,
    .memo = u"Curry of the house"_s,
};

// Takes the recipe by value, so kCurry itself is untouched, and the member pointer picks the one
// field to replace. With calories 199, for example, the result fails the range 200 to 300 while
// its other fields are still those of kCurry.
RecipeFixture With(RecipeFixture recipe, QString RecipeFixture::*field, const QString& text) {
    recipe.*field = text;
    return recipe;
}

// As long as the name field is wide. A shorter name is followed by spaces up to 40 characters, so
// a box holding one space matches it; this one leaves no room for a space, and a 41-character text
// cannot fit in it.
const QString k40 = QString(40, u'名');

// Each case stores one recipe, types the texts into the boxes, captures them
// as the search does and tests the recipe.
const std::vector<MatchCase> kMatchCases = {
    {"empty criteria match a filled recipe", kCurry, {}, true},
    {"empty criteria match a blank recipe", {}, {}, true},
    {"name fragment anywhere", kCurry, {{ScreenBox::Name, u"カレー"_s}}, true},
    {"name fragment at the start", kCurry, {{ScreenBox::Name, u"チキン"_s}}, true},
    {"hiragana differs from katakana", kCurry, {{ScreenBox::Name, u"かれー"_s}}, false},
    {"half-width katakana differs", kCurry, {{ScreenBox::Name, u"ｶﾚｰ"_s}}, false},
    {"case differs", kCurry, {{ScreenBox::Memo, u"curry"_s}}, false},
    {"case exact", kCurry, {{ScreenBox::Memo, u"Curry"_s}}, true},
    {"trailing spaces of the field count", kCurry, {{ScreenBox::Name, u"カレー   "_s}}, true},
    {"a space matches a field that does not fill its width",
     kCurry,
     {{ScreenBox::Name, u" "_s}},
     true},
    {"a space fails a field filled to its width",
     With(kCurry, &RecipeFixture::name, k40),
     {{ScreenBox::Name, u" "_s}},
     false},
    {"the whole 40-character name matches itself",
     With(kCurry, &RecipeFixture::name, k40),
     {{ScreenBox::Name, k40}},
     true},
    {"fragment ending on the field's last character",
     With(kCurry, &RecipeFixture::name, QString(39, u'名') + u'X'),
     {{ScreenBox::Name, u"名X"_s}},
     true},
    {"first character found before the fragment",
     With(kCurry, &RecipeFixture::name, u"カツカレー"_s),
     {{ScreenBox::Name, u"カレー"_s}},
     true},
    {"a 41-character name never matches",
     With(kCurry, &RecipeFixture::name, k40),
     {{ScreenBox::Name, k40 + u'名'}},
     false},
    {"a 21-character genre never matches",
     With(kCurry, &RecipeFixture::genre, QString(20, u'x')),
     {{ScreenBox::Genre, QString(21, u'x')}},
     false},
    {"the shown fixed-width name matches only the same name",
     kCurry,
     {{ScreenBox::Name, u"カレー"_s + QString(37, u' ')}},
     false},
    {"genre fragment", kCurry, {{ScreenBox::Genre, u"洋"_s}}, true},
    {"multi-line ingredients with CR LF",
     kCurry,
     {{ScreenBox::Ingredients, u"400g\r\n玉ねぎ"_s}},
     true},
    {"multi-line ingredients with LF alone",
     kCurry,
     {{ScreenBox::Ingredients, u"400g\n玉ねぎ"_s}},
     false},
    {"multi-line ingredients without the break",
     kCurry,
     {{ScreenBox::Ingredients, u"400g玉ねぎ"_s}},
     false},
    {"every keyword present",
     kCurry,
     {{ScreenBox::Keyword1, u"鶏肉"_s}, {ScreenBox::Keyword7, u"カレールウ"_s}},
     true},
    {"one keyword missing",
     kCurry,
     {{ScreenBox::Keyword1, u"鶏肉"_s}, {ScreenBox::Keyword4, u"豚肉"_s}},
     false},
    {"ingredients box and keyword both needed",
     kCurry,
     {{ScreenBox::Ingredients, u"鶏肉"_s}, {ScreenBox::Keyword2, u"人参"_s}},
     false},
    {"method fragment", kCurry, {{ScreenBox::Method, u"煮込む。"_s}}, true},
    {"method fragment absent", kCurry, {{ScreenBox::Method, u"焼く"_s}}, false},
    {"memo fragment", kCurry, {{ScreenBox::Memo, u"house"_s}}, true},
    {"calories equal", kCurry, {{ScreenBox::Calories, u"320"_s}}, true},
    {"calories equal by leading number", kCurry, {{ScreenBox::Calories, u" 320kcal"_s}}, true},
    {"calories not equal", kCurry, {{ScreenBox::Calories, u"321"_s}}, false},
    {"abc selects blank calories",
     With(kCurry, &RecipeFixture::calories, QString()),
     {{ScreenBox::Calories, u"abc"_s}},
     true},
    {"abc selects non-numeric calories",
     With(kCurry, &RecipeFixture::calories, u"不明"_s),
     {{ScreenBox::Calories, u"abc"_s}},
     true},
    {"abc fails numeric calories", kCurry, {{ScreenBox::Calories, u"abc"_s}}, false},
    {"spaces as a number select 0",
     With(kCurry, &RecipeFixture::calories, u"0"_s),
     {{ScreenBox::Calories, u"  "_s}},
     true},
    {"spaces as a number fail 320", kCurry, {{ScreenBox::Calories, u"  "_s}}, false},
    {"salt box tests salt", kCurry, {{ScreenBox::Salt, u"2.50"_s}}, true},
    {"salt box does not test units", kCurry, {{ScreenBox::Salt, u"4"_s}}, false},
    {"units box tests units", kCurry, {{ScreenBox::Units, u"4.0"_s}}, true},
    {"units box does not test salt", kCurry, {{ScreenBox::Units, u"2.5"_s}}, false},
    {"calories lower bound inclusive",
     With(kCurry, &RecipeFixture::calories, u"200"_s),
     {{ScreenBox::CaloriesLowest, u"200"_s}, {ScreenBox::CaloriesHighest, u"300"_s}},
     true},
    {"calories upper bound inclusive",
     With(kCurry, &RecipeFixture::calories, u"300"_s),
     {{ScreenBox::CaloriesLowest, u"200"_s}, {ScreenBox::CaloriesHighest, u"300"_s}},
     true},
    {"calories below the lower bound",
     With(kCurry, &RecipeFixture::calories, u"199"_s),
     {{ScreenBox::CaloriesLowest, u"200"_s}, {ScreenBox::CaloriesHighest, u"300"_s}},
     false},
    {"calories above the upper bound",
     With(kCurry, &RecipeFixture::calories, u"301"_s),
     {{ScreenBox::CaloriesLowest, u"200"_s}, {ScreenBox::CaloriesHighest, u"300"_s}},
     false},
    {"blank calories fail a lower bound",
     With(kCurry, &RecipeFixture::calories, QString()),
     {{ScreenBox::CaloriesLowest, u"200"_s}},
     false},
    {"blank calories pass an upper bound",
     With(kCurry, &RecipeFixture::calories, QString()),
     {{ScreenBox::CaloriesHighest, u"300"_s}},
     true},
    {"salt lower bound", kCurry, {{ScreenBox::SaltLowest, u"2.6"_s}}, false},
    {"salt upper bound", kCurry, {{ScreenBox::SaltHighest, u"2.5"_s}}, true},
    {"salt upper bound below", kCurry, {{ScreenBox::SaltHighest, u"2.4"_s}}, false},
    {"units lower bound", kCurry, {{ScreenBox::UnitsLowest, u"4"_s}}, true},
    {"units lower bound above", kCurry, {{ScreenBox::UnitsLowest, u"4.1"_s}}, false},
    {"units upper bound", kCurry, {{ScreenBox::UnitsHighest, u"3.9"_s}}, false},
    {"all criteria at once",
     kCurry,
     {{ScreenBox::Name, u"カレー"_s},
      {ScreenBox::Genre, u"洋食"_s},
      {ScreenBox::Calories, u"320"_s},
      {ScreenBox::Salt, u"2.5"_s},
      {ScreenBox::Units, u"4"_s},
      {ScreenBox::CaloriesLowest, u"300"_s},
      {ScreenBox::CaloriesHighest, u"350"_s},
      {ScreenBox::SaltLowest, u"2"_s},
      {ScreenBox::SaltHighest, u"3"_s},
      {ScreenBox::UnitsLowest, u"3"_s},
      {ScreenBox::UnitsHighest, u"5"_s},
      {ScreenBox::Ingredients, u"玉ねぎ"_s},
      {ScreenBox::Keyword1, u"鶏肉"_s},
      {ScreenBox::Keyword2, u"400g"_s},
      {ScreenBox::Keyword3, u"2個"_s},
      {ScreenBox::Keyword4, u"\r\n"_s},
      {ScreenBox::Keyword5, u"ルウ"_s},
      {ScreenBox::Keyword6, u"1箱"_s},
      {ScreenBox::Keyword7, u"カレー"_s},
      {ScreenBox::Method, u"炒め"_s},
      {ScreenBox::Memo, u"of the"_s}},
     true},
};

// Adds no state of its own: each case builds its table, screen and search anew, so the cases do
// not depend on their order.
class CriteriaMatcherTest : public ::testing::TestWithParam<MatchCase> {};

// The boxes combine as "and": with keyword 1 found in the ingredients and keyword 4 missing, the
// recipe is refused. Number boxes compare values, so 2.50 selects salt 2.5 and " 320kcal" selects
// 320. Blank calories fail a lowest bound of 200 but pass a highest bound of 300.
TEST_P(CriteriaMatcherTest, CapturedBoxesAgainstOneRecipe) {
    const MatchCase& c = GetParam();
    RecipeTable table;
    test::StoreFixture(table, 1, c.recipe);
    BoxTexts screen;
    // Goes through setBoxText as typed input would, so the texts reach the capture with their
    // spaces and line breaks.
    for (const auto& [box, text] : c.boxes) screen.setBoxText(box, text);
    RecipeSearch search;
    search.captureCriteria(screen);

    // Compares with the expected verdict rather than asserting true, since many rows are there to
    // show what must not match.
    EXPECT_EQ(CriteriaMatcher(search.criteria()).matches(table, 1), c.matches) << c.what;
}

// GoogleTest wants a distinct name for each case of a suite, so two rows should not share the same
// words in their first column.
INSTANTIATE_TEST_SUITE_P(Cases, CriteriaMatcherTest, ::testing::ValuesIn(kMatchCases),
                         test::NameByWhat());

// The capture copies each box as it stands: nothing trimmed, no line break changed.
TEST(CaptureCriteria, CopiesEveryBoxVerbatimAndMarksCaptured) {
    BoxTexts screen;
    // Each box gets a text with its own number, "  box 0 " for the first, so a box left out or
    // copied twice changes the list. The blanks at both ends and the CR LF would show any trimming
    // or line break conversion.
    for (int i = 0; i < kScreenBoxCount; ++i)
        screen.setBoxText(static_cast<ScreenBox>(i), u"  box %1 \r\n"_s.arg(i));
    RecipeSearch search;
    search.captureCriteria(screen);

    // The flag is compared as a number: 1 means that criteria have been captured.
    EXPECT_EQ(search.criteriaCaptured(), 1);
    std::vector<QString> captured(search.criteria().texts.begin(), search.criteria().texts.end());
    std::vector<QString> boxes;
    for (int i = 0; i < kScreenBoxCount; ++i) boxes.push_back(u"  box %1 \r\n"_s.arg(i));
    // Both lists are sorted, so this compares the texts themselves and not the order in which the
    // criteria keep them.
    std::sort(captured.begin(), captured.end());
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(captured, boxes);
}

}  // namespace
}  // namespace brodelia

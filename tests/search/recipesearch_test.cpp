/*
 * Runs the search command and the pick from the name list on an opened book, then compares the
 * notice, the current recipe, the counter, the result list and the boxes. The size of the
 * accumulated result list, not the matches of the latest search alone, decides which notice
 * appears. The position control keeps its value while currentIndex is 0, and a search or pick
 * empties the keyword boxes only when it moves that control. A pick also sets criteriaCaptured,
 * which makes the next search use the stored criteria instead of the boxes and then clears the
 * flag.
 */
#include "search/recipesearch.h"

#include <gtest/gtest.h>

#include "openedbook.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;
using test::MessageRecord;
using test::OpenedBook;

const QString kTitle = u"お知らせ"_s;
const QString kSingle = u"該当するお料理は１品だけです。"_s;
const QString kSeveral =
    u"該当するお料理は複数有ります。黄色のコンボボックスの [↓] ボタンをクリックしてください。"_s;
const QString kNone = u"該当するお料理はありません！！"_s;

// Stored names come back padded to 40 characters, so expected names, and names handed to
// selectListedName, need the same padding.
QString Name(const QString& text) { return text.leftJustified(40, u' '); }

// Five recipes; the screen opens on recipe 1, as it does after loading them.
class SearchCommandTest : public ::testing::Test {
protected:
    OpenedBook opened{
        {.name = u"チキンカレー"_s,
         .genre = u"洋食"_s,
         .calories = u"320"_s,
         .ingredients = u"鶏肉 玉ねぎ"_s},
        {.name = u"ビーフカレー"_s,
         .genre = u"洋食"_s,
         .calories = u"450"_s,
         .ingredients = u"牛肉 玉ねぎ"_s},
        {.name = u"肉じゃが"_s,
         .genre = u"和食"_s,
         .calories = u"280"_s,
         .ingredients = u"牛肉 じゃがいも"_s},
        {.name = u"野菜炒め"_s,
         .genre = u"中華"_s,
         .calories = u"200"_s,
         .ingredients = u"キャベツ 人参"_s},
        {.name = u"豚の角煮"_s,
         .genre = u"和食"_s,
         .calories = u"500"_s,
         .ingredients = u"豚肉 生姜"_s},
    };

    // The user empties the boxes and types criteria, as after "まずクリア(&U)".
    void clearAndType(std::initializer_list<std::pair<ScreenBox, QString>> boxes) {
        // The clear has to come first: it empties the boxes, including the recipe shown at
        // opening, whose texts would otherwise be read as criteria.
        book.clearScreen();
        type(boxes);
    }

    // Sets only the given boxes and leaves the others, the result list and the captured criteria
    // as they are, so it can also add to a screen in use.
    void type(std::initializer_list<std::pair<ScreenBox, QString>> boxes) {
        for (const auto& [box, text] : boxes) screen.setBoxText(box, text);
    }

    // A box with the outcome's prompt, the notice title, OK and the exclamation mark.
    void expectNotice(const QString& prompt) {
        // Exactly one box is expected, so a test that searches twice clears the recorded messages
        // in between. A failed ASSERT leaves only this helper, before front() is reached on an
        // empty list; the calling test goes on.
        ASSERT_EQ(opened.messages().shown().size(), 1u);
        const MessageRecord& shown = opened.messages().shown().front();
        EXPECT_EQ(shown.prompt, prompt);
        EXPECT_EQ(shown.title, kTitle);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }

    // While the box is up, records what the screen shows.
    void watchWhileBoxIsUp() {
        // Has to be installed before runSearch. The recorded values show which changes come before
        // the notice and which come after it, something the final screen alone cannot tell.
        opened.messages().answer([this](const MessageRecord&) {
            nameWhileBoxIsUp = screen.boxText(ScreenBox::Name);
            hitCountWhileBoxIsUp = screen.hitCount;
            counterWhileBoxIsUp = screen.counter;
            return MessageAnswer::Ok;
        });
    }

    // These references are bound from opened, so they must be declared after it: members are
    // initialised in order of declaration.
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    QString nameWhileBoxIsUp;
    QString hitCountWhileBoxIsUp;
    QString counterWhileBoxIsUp;
};

TEST_F(SearchCommandTest, OneMatchIsShownBeforeTheNotice) {
    // Recipes 2 and 3 both contain the keyword, but only recipe 3 also has the typed part in its
    // name, so the two criteria are joined by "and".
    clearAndType({{ScreenBox::Name, u"じゃが"_s}, {ScreenBox::Keyword1, u"牛肉"_s}});
    watchWhileBoxIsUp();
    book.runSearch();

    expectNotice(kSingle);
    EXPECT_EQ(nameWhileBoxIsUp, Name(u"肉じゃが"_s));
    EXPECT_EQ(hitCountWhileBoxIsUp, u"1"_s);
    EXPECT_EQ(counterWhileBoxIsUp, u"[0003/0005]"_s);
    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"肉じゃが"_s)});
    EXPECT_EQ(screen.boxText(ScreenBox::Genre), u"和食"_s.leftJustified(20, u' '));
    // The control moves from 1 to 3 here, and that move empties the keyword boxes.
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

// The position control already holds recipe 1, so only the direct showRecord
// puts it on the screen; the keyword boxes are not emptied.
TEST_F(SearchCommandTest, OneMatchAtTheHeldPositionIsStillShown) {
    clearAndType({{ScreenBox::Keyword1, u"鶏肉"_s}});
    book.runSearch();

    expectNotice(kSingle);
    EXPECT_EQ(book.store().currentIndex, 1);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"チキンカレー"_s));
    EXPECT_EQ(screen.boxText(ScreenBox::Keyword1), u"鶏肉"_s);
    EXPECT_EQ(screen.counter, u"[0001/0005]"_s);
}

TEST_F(SearchCommandTest, SeveralMatchesShowTheLastAfterTheNotice) {
    clearAndType({{ScreenBox::Name, u"カレー"_s}, {ScreenBox::Keyword1, u"玉ねぎ"_s}});
    watchWhileBoxIsUp();
    book.runSearch();

    expectNotice(kSeveral);
    // The name box still holds the typed criterion during the notice, while the hit count is
    // already set; the last match is shown once the box is closed.
    EXPECT_EQ(nameWhileBoxIsUp, u"カレー"_s);
    EXPECT_EQ(hitCountWhileBoxIsUp, u"2"_s);
    EXPECT_EQ(counterWhileBoxIsUp, u"[0000/0005]"_s);
    EXPECT_EQ(book.store().currentIndex, 2);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"ビーフカレー"_s));
    EXPECT_EQ(screen.counter, u"[0002/0005]"_s);
    EXPECT_EQ(screen.resultList.entries().size(), 2);
    // The list is sorted rather than kept in table order, so the test checks its size and
    // membership, not the place of an entry.
    EXPECT_TRUE(screen.resultList.entries().contains(Name(u"チキンカレー"_s)));
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

// Recipe 5 was shown before the clear, so the position control holds 5 and
// does not move: the typed criteria stay while the counter names the match.
TEST_F(SearchCommandTest, SeveralMatchesEndingAtTheHeldPositionKeepTheCriteriaOnScreen) {
    // Going back from recipe 1 wraps to 5. The criteria then match recipes 2 (450 kcal) and 5 (500
    // kcal); recipes 1 and 3 contain the keyword's character too, but stay below 400.
    book.movePrevious();
    clearAndType({{ScreenBox::CaloriesLowest, u"400"_s}, {ScreenBox::Keyword1, u"肉"_s}});
    book.runSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(book.store().currentIndex, 5);
    EXPECT_EQ(screen.counter, u"[0005/0005]"_s);
    EXPECT_EQ(screen.hitCount, u"2"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), QString());
    EXPECT_EQ(screen.boxText(ScreenBox::CaloriesLowest), u"400"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Keyword1), u"肉"_s);
}

TEST_F(SearchCommandTest, NoMatchEmptiesTheRecipeBoxesAndTheLowerCalorieBound) {
    // Two steps back lead from 1 through 5 to 4. The control still holding 4 at the end shows that
    // a search without a match does not move it.
    book.movePrevious();
    book.movePrevious();
    clearAndType({
        {ScreenBox::Name, u"寿司"_s},
        {ScreenBox::Genre, u"和食"_s},
        {ScreenBox::Calories, u"abc"_s},
        {ScreenBox::Salt, u"1"_s},
        {ScreenBox::Units, u"2"_s},
        {ScreenBox::CaloriesLowest, u"100"_s},
        {ScreenBox::CaloriesHighest, u"900"_s},
        {ScreenBox::SaltLowest, u"0"_s},
        {ScreenBox::SaltHighest, u"9"_s},
        {ScreenBox::UnitsLowest, u"0"_s},
        {ScreenBox::UnitsHighest, u"9"_s},
        {ScreenBox::Ingredients, u"酢飯"_s},
        {ScreenBox::Method, u"握る"_s},
        {ScreenBox::Memo, u"お祝いに"_s},
        {ScreenBox::Keyword3, u"まぐろ"_s},
    });
    // Set after the clear, so that finding it unchanged at the end proves that this outcome does
    // not write the hit count.
    screen.hitCount = u"3"_s;
    watchWhileBoxIsUp();
    book.runSearch();

    expectNotice(kNone);
    // The typed name is still on the screen during the notice; the boxes are emptied only after it
    // is closed.
    EXPECT_EQ(nameWhileBoxIsUp, u"寿司"_s);
    for (ScreenBox b : {ScreenBox::Name, ScreenBox::Genre, ScreenBox::Calories, ScreenBox::Salt,
                        ScreenBox::Units, ScreenBox::CaloriesLowest})
        EXPECT_EQ(screen.boxText(b), QString()) << int(b);
    EXPECT_EQ(screen.boxText(ScreenBox::CaloriesHighest), u"900"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::UnitsHighest), u"9"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Ingredients), u"酢飯"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Method), u"握る"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Memo), u"お祝いに"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Keyword3), u"まぐろ"_s);
    EXPECT_EQ(book.store().currentIndex, 0);
    EXPECT_EQ(screen.counter, u"[0000/0005]"_s);
    EXPECT_EQ(screen.position.value(), 4);
    EXPECT_EQ(screen.hitCount, u"3"_s);
    EXPECT_TRUE(screen.resultList.entries().isEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

TEST(SearchEmptyTable, ReportsNoMatch) {
    OpenedBook opened{};
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    // No clear is needed before typing, as a table without recipes has put nothing in the boxes.
    screen.setBoxText(ScreenBox::Name, u"カレー"_s);
    book.runSearch();

    ASSERT_EQ(opened.messages().shown().size(), 1u);
    EXPECT_EQ(opened.messages().shown().front().prompt, kNone);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), QString());
    EXPECT_EQ(book.store().currentIndex, 0);
    EXPECT_EQ(screen.counter, u"[0000/0000]"_s);
}

TEST_F(SearchCommandTest, EmptyCriteriaFindEveryRecipe) {
    book.clearScreen();
    // An empty criterion excludes nothing, so all five recipes match and the last one is shown.
    book.runSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(screen.resultList.entries().size(), 5);
    EXPECT_EQ(screen.hitCount, u"5"_s);
    EXPECT_EQ(book.store().currentIndex, 5);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"豚の角煮"_s));
}

// The user empties the shown recipe's boxes before typing the next criteria.
TEST_F(SearchCommandTest, ResultsAccumulateUntilCleared) {
    clearAndType({{ScreenBox::Name, u"カレー"_s}});
    book.runSearch();
    // The boxes are emptied one by one because clearScreen would also empty the result list, which
    // has to survive into the second search.
    for (int i = 0; i < kScreenBoxCount; ++i) screen.setBoxText(static_cast<ScreenBox>(i), {});
    type({{ScreenBox::Name, u"チキン"_s}});
    opened.messages().clear();
    book.runSearch();

    // The second search finds only recipe 1, but with the two entries from the first the list
    // holds three, hence the notice for several. Recipe 1 is now listed twice.
    expectNotice(kSeveral);
    EXPECT_EQ(screen.hitCount, u"3"_s);
    EXPECT_EQ(screen.resultList.entries().count(Name(u"チキンカレー"_s)), 2);
    EXPECT_EQ(book.store().currentIndex, 1);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"チキンカレー"_s));
}

// One entry left from the first search makes a fruitless second search the
// single-match outcome, showing the recipe at the unchanged currentIndex.
TEST_F(SearchCommandTest, FruitlessSearchAfterOneMatchReportsThatMatch) {
    clearAndType({{ScreenBox::Name, u"じゃが"_s}});
    book.runSearch();
    // Besides removing the old criteria, this leaves the name box empty, so the name found there
    // at the end must have been written by the second search.
    for (int i = 0; i < kScreenBoxCount; ++i) screen.setBoxText(static_cast<ScreenBox>(i), {});
    type({{ScreenBox::Name, u"寿司"_s}});
    opened.messages().clear();
    book.runSearch();

    expectNotice(kSingle);
    EXPECT_EQ(screen.hitCount, u"1"_s);
    EXPECT_EQ(book.store().currentIndex, 3);
    // The control has held 3 since the first search, so the record reaches the screen through the
    // direct showRecord and not through a move.
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"肉じゃが"_s));
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"肉じゃが"_s)});
}

TEST_F(SearchCommandTest, SearchAfterAPickReusesTheCapturedCriteria) {
    clearAndType({{ScreenBox::Name, u"じゃが"_s}});
    book.runSearch();
    // The pick sets the flag but keeps the criteria captured by the first search, here the name
    // part that matches recipe 3.
    book.selectListedName(Name(u"野菜炒め"_s));
    EXPECT_EQ(book.search().criteriaCaptured(), 1);
    type({{ScreenBox::Name, u"カレー"_s}});
    opened.messages().clear();
    book.runSearch();

    expectNotice(kSeveral);
    // The newly typed name is ignored: the stored criterion finds recipe 3 again and adds a second
    // copy, and two entries give the notice for several.
    EXPECT_EQ(screen.resultList.entries(), QStringList({Name(u"肉じゃが"_s), Name(u"肉じゃが"_s)}));
    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(book.search().criteria().texts[0], u"じゃが"_s);
    EXPECT_EQ(book.search().criteriaCaptured(), 0);

    // The flag is clear again, so the next search reads the boxes.
    book.clearScreen();
    type({{ScreenBox::Name, u"野菜"_s}});
    // Reading the boxes again gives recipe 4; the criterion stored earlier would have led to
    // recipe 3.
    book.runSearch();
    EXPECT_EQ(book.store().currentIndex, 4);
}

TEST_F(SearchCommandTest, SearchAfterAPickWithNothingCapturedYetFindsEveryRecipe) {
    book.selectListedName(Name(u"肉じゃが"_s));
    type({{ScreenBox::Name, u"カレー"_s}});
    // The pick set the flag before any search had stored criteria, so the search runs on empty
    // ones and matches all five recipes despite the typed name.
    book.runSearch();

    EXPECT_EQ(screen.resultList.entries().size(), 5);
    EXPECT_EQ(book.store().currentIndex, 5);
}

TEST_F(SearchCommandTest, PickShowsTheRecipeThroughThePositionControl) {
    type({{ScreenBox::Keyword1, u"牛肉"_s}});
    book.selectListedName(Name(u"肉じゃが"_s));

    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(screen.position.value(), 3);
    EXPECT_EQ(screen.counter, u"[0003/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"肉じゃが"_s));
    // The move from 1 to 3 empties the typed keyword, and the pick shows its recipe without any
    // message box.
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 1);
    EXPECT_TRUE(opened.messages().shown().empty());
}

TEST(PickDuplicateName, ShowsTheHigherIndex) {
    // The two equal names differ in genre, which tells which record is shown. The fourth recipe
    // makes sure that index 3 is not simply the end of the table.
    OpenedBook opened{
        {.name = u"カレー"_s, .genre = u"一番目"_s},
        {.name = u"カレーうどん"_s},
        {.name = u"カレー"_s, .genre = u"三番目"_s},
        {.name = u"サラダ"_s},
    };
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    book.selectListedName(Name(u"カレー"_s));

    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(screen.boxText(ScreenBox::Genre), u"三番目"_s.leftJustified(20, u' '));
}

// After the clear the control still holds recipe 3: picking it moves nothing,
// so the screen stays empty while the counter names it; another pick shows.
TEST_F(SearchCommandTest, PickOfTheHeldRecipeAfterClearDoesNotRedisplayIt) {
    book.selectListedName(Name(u"肉じゃが"_s));
    clearAndType({{ScreenBox::Keyword1, u"牛肉"_s}});
    book.selectListedName(Name(u"肉じゃが"_s));

    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(screen.counter, u"[0003/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), QString());
    EXPECT_EQ(screen.boxText(ScreenBox::Keyword1), u"牛肉"_s);

    // This pick moves the control from 3 to 4, so the record is shown and the keyword typed
    // earlier is emptied.
    book.selectListedName(Name(u"野菜炒め"_s));
    EXPECT_EQ(book.store().currentIndex, 4);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"野菜炒め"_s));
    EXPECT_TRUE(opened.keywordsEmpty());
}

// The pick holds its (empty) criteria; the clear forgets them, so the search
// reads the typed name.
TEST_F(SearchCommandTest, ClearScreenForgetsTheCriteriaAPickHeld) {
    book.selectListedName(Name(u"肉じゃが"_s));
    clearAndType({{ScreenBox::Name, u"野菜"_s}});
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
    // Had the flag survived the clear, the empty criteria would have matched all five recipes
    // instead of this one.
    book.runSearch();

    expectNotice(kSingle);
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"野菜炒め"_s)});
    EXPECT_EQ(book.store().currentIndex, 4);
}

// On an empty table the clear's refresh moves nothing, so a typed keyword stays.
TEST(SearchEmptyTable, KeywordTypedAfterTheClearStaysForTheSearch) {
    OpenedBook opened{};
    RecipeBook& book = opened.book();
    book.clearScreen();
    opened.screen().setBoxText(ScreenBox::Keyword1, u"牛肉"_s);
    // The search without a match leaves the keyword boxes alone as well, so the typed text is
    // still there afterwards.
    book.runSearch();

    ASSERT_EQ(opened.messages().shown().size(), 1u);
    EXPECT_EQ(opened.messages().shown().front().prompt, kNone);
    EXPECT_EQ(opened.screen().boxText(ScreenBox::Keyword1), u"牛肉"_s);
}

// A name that no record holds leaves no recipe current and moves nothing.
TEST_F(SearchCommandTest, PickOfAnUnknownNameLeavesNoRecipeCurrent) {
    book.selectListedName(Name(u"肉じゃが"_s));
    book.selectListedName(Name(u"寿司"_s));

    EXPECT_EQ(book.store().currentIndex, 0);
    // Only currentIndex and the counter drop to 0. The control keeps 3 and the boxes keep the
    // recipe picked before, so the screen shows a recipe that is no longer current.
    EXPECT_EQ(screen.position.value(), 3);
    EXPECT_EQ(screen.counter, u"[0000/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Name(u"肉じゃが"_s));
}

}  // namespace
}  // namespace brodelia

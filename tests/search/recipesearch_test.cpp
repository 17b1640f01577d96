#include "search/recipesearch.h"

#include <gtest/gtest.h>

#include "searchbook.h"
#include "store/fixedtext.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;
using test::MessageRecord;
using test::SearchBook;

const QString kTitle = u"お知らせ"_s;
const QString kSingle = u"該当するお料理は１品だけです。"_s;
const QString kSeveral =
    u"該当するお料理は複数有ります。黄色のコンボボックスの [↓] ボタンをクリックしてください。"_s;
const QString kNone = u"該当するお料理はありません！！"_s;

QString Name(const QString& text) { return FixedText(text, 40); }

// Five recipes; the screen opens on recipe 1, as it does after loading them.
class SearchCommandTest : public ::testing::Test {
protected:
    SearchBook opened{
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
        book.ClearScreen();
        type(boxes);
    }

    void type(std::initializer_list<std::pair<ScreenBox, QString>> boxes) {
        for (const auto& [box, text] : boxes) screen.setBoxText(box, text);
    }

    // A box with the outcome's prompt, the notice title, OK and the exclamation mark.
    void expectNotice(const QString& prompt) {
        ASSERT_EQ(opened.messages().shown().size(), 1u);
        const MessageRecord& shown = opened.messages().shown().front();
        EXPECT_EQ(shown.prompt, prompt);
        EXPECT_EQ(shown.title, kTitle);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }

    // While the box is up, records what the screen shows.
    void watchWhileBoxIsUp() {
        opened.messages().answer([this](const MessageRecord&) {
            nameWhileBoxIsUp = screen.boxText(ScreenBox::CookMain0);
            hitCountWhileBoxIsUp = screen.hitCount;
            counterWhileBoxIsUp = screen.counter;
            return MessageAnswer::Ok;
        });
    }

    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    QString nameWhileBoxIsUp;
    QString hitCountWhileBoxIsUp;
    QString counterWhileBoxIsUp;
};

TEST_F(SearchCommandTest, OneMatchIsShownBeforeTheNotice) {
    clearAndType({{ScreenBox::CookMain0, u"じゃが"_s}, {ScreenBox::Zaikey0, u"牛肉"_s}});
    watchWhileBoxIsUp();
    book.RunSearch();

    expectNotice(kSingle);
    EXPECT_EQ(nameWhileBoxIsUp, Name(u"肉じゃが"_s));
    EXPECT_EQ(hitCountWhileBoxIsUp, u"1"_s);
    EXPECT_EQ(counterWhileBoxIsUp, u"[0003/0005]"_s);
    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"肉じゃが"_s)});
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain1), FixedText(u"和食"_s, 20));
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

// The position control already holds recipe 1, so only the direct ShowRecord
// puts it on the screen; the keyword boxes are not emptied.
TEST_F(SearchCommandTest, OneMatchAtTheHeldPositionIsStillShown) {
    clearAndType({{ScreenBox::Zaikey0, u"鶏肉"_s}});
    book.RunSearch();

    expectNotice(kSingle);
    EXPECT_EQ(book.store().CurrentIndex, 1);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"チキンカレー"_s));
    EXPECT_EQ(screen.boxText(ScreenBox::Zaikey0), u"鶏肉"_s);
    EXPECT_EQ(screen.counter, u"[0001/0005]"_s);
}

TEST_F(SearchCommandTest, SeveralMatchesShowTheLastAfterTheNotice) {
    clearAndType({{ScreenBox::CookMain0, u"カレー"_s}, {ScreenBox::Zaikey0, u"玉ねぎ"_s}});
    watchWhileBoxIsUp();
    book.RunSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(nameWhileBoxIsUp, u"カレー"_s);
    EXPECT_EQ(hitCountWhileBoxIsUp, u"2"_s);
    EXPECT_EQ(counterWhileBoxIsUp, u"[0000/0005]"_s);
    EXPECT_EQ(book.store().CurrentIndex, 2);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"ビーフカレー"_s));
    EXPECT_EQ(screen.counter, u"[0002/0005]"_s);
    EXPECT_EQ(screen.resultList.entries().size(), 2);
    EXPECT_TRUE(screen.resultList.entries().contains(Name(u"チキンカレー"_s)));
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

// Recipe 5 was shown before the clear, so the position control holds 5 and
// does not move: the typed criteria stay while the counter names the match.
TEST_F(SearchCommandTest, SeveralMatchesEndingAtTheHeldPositionKeepTheCriteriaOnScreen) {
    book.MovePrevious();
    clearAndType({{ScreenBox::CookMain5, u"400"_s}, {ScreenBox::Zaikey0, u"肉"_s}});
    book.RunSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(book.store().CurrentIndex, 5);
    EXPECT_EQ(screen.counter, u"[0005/0005]"_s);
    EXPECT_EQ(screen.hitCount, u"2"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), QString());
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain5), u"400"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Zaikey0), u"肉"_s);
}

TEST_F(SearchCommandTest, NoMatchEmptiesTheRecipeBoxesAndTheLowerCalorieBound) {
    book.MovePrevious();
    book.MovePrevious();
    clearAndType({
        {ScreenBox::CookMain0, u"寿司"_s},
        {ScreenBox::CookMain1, u"和食"_s},
        {ScreenBox::CookMain2, u"abc"_s},
        {ScreenBox::CookMain3, u"1"_s},
        {ScreenBox::CookMain4, u"2"_s},
        {ScreenBox::CookMain5, u"100"_s},
        {ScreenBox::CookMain6, u"900"_s},
        {ScreenBox::CookMain7, u"0"_s},
        {ScreenBox::CookMain8, u"9"_s},
        {ScreenBox::CookMain9, u"0"_s},
        {ScreenBox::CookMain10, u"9"_s},
        {ScreenBox::Zairyou, u"酢飯"_s},
        {ScreenBox::Make, u"握る"_s},
        {ScreenBox::Memo, u"お祝いに"_s},
        {ScreenBox::Zaikey2, u"まぐろ"_s},
    });
    screen.hitCount = u"3"_s;
    watchWhileBoxIsUp();
    book.RunSearch();

    expectNotice(kNone);
    EXPECT_EQ(nameWhileBoxIsUp, u"寿司"_s);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(screen.boxText(CookMainBox(i)), QString()) << i;
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain6), u"900"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain10), u"9"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Zairyou), u"酢飯"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Make), u"握る"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Memo), u"お祝いに"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Zaikey2), u"まぐろ"_s);
    EXPECT_EQ(book.store().CurrentIndex, 0);
    EXPECT_EQ(screen.counter, u"[0000/0005]"_s);
    EXPECT_EQ(screen.position.value(), 4);
    EXPECT_EQ(screen.hitCount, u"3"_s);
    EXPECT_TRUE(screen.resultList.entries().isEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
}

TEST(SearchEmptyTable, ReportsNoMatch) {
    SearchBook opened{};
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    screen.setBoxText(ScreenBox::CookMain0, u"カレー"_s);
    book.RunSearch();

    ASSERT_EQ(opened.messages().shown().size(), 1u);
    EXPECT_EQ(opened.messages().shown().front().prompt, kNone);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), QString());
    EXPECT_EQ(book.store().CurrentIndex, 0);
    EXPECT_EQ(screen.counter, u"[0000/0000]"_s);
}

TEST_F(SearchCommandTest, EmptyCriteriaFindEveryRecipe) {
    book.ClearScreen();
    book.RunSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(screen.resultList.entries().size(), 5);
    EXPECT_EQ(screen.hitCount, u"5"_s);
    EXPECT_EQ(book.store().CurrentIndex, 5);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"豚の角煮"_s));
}

// The user empties the shown recipe's boxes before typing the next criteria.
TEST_F(SearchCommandTest, ResultsAccumulateUntilCleared) {
    clearAndType({{ScreenBox::CookMain0, u"カレー"_s}});
    book.RunSearch();
    for (int i = 0; i < kScreenBoxCount; ++i) screen.setBoxText(static_cast<ScreenBox>(i), {});
    type({{ScreenBox::CookMain0, u"チキン"_s}});
    opened.messages().clear();
    book.RunSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(screen.hitCount, u"3"_s);
    EXPECT_EQ(screen.resultList.entries().count(Name(u"チキンカレー"_s)), 2);
    EXPECT_EQ(book.store().CurrentIndex, 1);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"チキンカレー"_s));
}

// One entry left from the first search makes a fruitless second search the
// single-match outcome, showing the recipe at the unchanged CurrentIndex.
TEST_F(SearchCommandTest, FruitlessSearchAfterOneMatchReportsThatMatch) {
    clearAndType({{ScreenBox::CookMain0, u"じゃが"_s}});
    book.RunSearch();
    for (int i = 0; i < kScreenBoxCount; ++i) screen.setBoxText(static_cast<ScreenBox>(i), {});
    type({{ScreenBox::CookMain0, u"寿司"_s}});
    opened.messages().clear();
    book.RunSearch();

    expectNotice(kSingle);
    EXPECT_EQ(screen.hitCount, u"1"_s);
    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"肉じゃが"_s));
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"肉じゃが"_s)});
}

TEST_F(SearchCommandTest, SearchAfterAPickReusesTheCapturedCriteria) {
    clearAndType({{ScreenBox::CookMain0, u"じゃが"_s}});
    book.RunSearch();
    book.SelectListedName(Name(u"野菜炒め"_s));
    EXPECT_EQ(book.search().criteriaCaptured(), 1);
    type({{ScreenBox::CookMain0, u"カレー"_s}});
    opened.messages().clear();
    book.RunSearch();

    expectNotice(kSeveral);
    EXPECT_EQ(screen.resultList.entries(), QStringList({Name(u"肉じゃが"_s), Name(u"肉じゃが"_s)}));
    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(book.search().criteria().texts[0], u"じゃが"_s);
    EXPECT_EQ(book.search().criteriaCaptured(), 0);

    // The flag is clear again, so the next search reads the boxes.
    book.ClearScreen();
    type({{ScreenBox::CookMain0, u"野菜"_s}});
    book.RunSearch();
    EXPECT_EQ(book.store().CurrentIndex, 4);
}

TEST_F(SearchCommandTest, SearchAfterAPickWithNothingCapturedYetFindsEveryRecipe) {
    book.SelectListedName(Name(u"肉じゃが"_s));
    type({{ScreenBox::CookMain0, u"カレー"_s}});
    book.RunSearch();

    EXPECT_EQ(screen.resultList.entries().size(), 5);
    EXPECT_EQ(book.store().CurrentIndex, 5);
}

TEST_F(SearchCommandTest, PickShowsTheRecipeThroughThePositionControl) {
    type({{ScreenBox::Zaikey0, u"牛肉"_s}});
    book.SelectListedName(Name(u"肉じゃが"_s));

    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(screen.position.value(), 3);
    EXPECT_EQ(screen.counter, u"[0003/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"肉じゃが"_s));
    EXPECT_TRUE(opened.keywordsEmpty());
    EXPECT_EQ(book.search().criteriaCaptured(), 1);
    EXPECT_TRUE(opened.messages().shown().empty());
}

TEST(PickDuplicateName, ShowsTheHigherIndex) {
    SearchBook opened{
        {.name = u"カレー"_s, .genre = u"一番目"_s},
        {.name = u"カレーうどん"_s},
        {.name = u"カレー"_s, .genre = u"三番目"_s},
        {.name = u"サラダ"_s},
    };
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
    book.SelectListedName(FixedText(u"カレー"_s, 40));

    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain1), FixedText(u"三番目"_s, 20));
}

// After the clear the control still holds recipe 3: picking it moves nothing,
// so the screen stays empty while the counter names it; another pick shows.
TEST_F(SearchCommandTest, PickOfTheHeldRecipeAfterClearDoesNotRedisplayIt) {
    book.SelectListedName(Name(u"肉じゃが"_s));
    clearAndType({{ScreenBox::Zaikey0, u"牛肉"_s}});
    book.SelectListedName(Name(u"肉じゃが"_s));

    EXPECT_EQ(book.store().CurrentIndex, 3);
    EXPECT_EQ(screen.counter, u"[0003/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), QString());
    EXPECT_EQ(screen.boxText(ScreenBox::Zaikey0), u"牛肉"_s);

    book.SelectListedName(Name(u"野菜炒め"_s));
    EXPECT_EQ(book.store().CurrentIndex, 4);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"野菜炒め"_s));
    EXPECT_TRUE(opened.keywordsEmpty());
}

// The pick holds its (empty) criteria; the clear forgets them, so the search
// reads the typed name.
TEST_F(SearchCommandTest, ClearScreenForgetsTheCriteriaAPickHeld) {
    book.SelectListedName(Name(u"肉じゃが"_s));
    clearAndType({{ScreenBox::CookMain0, u"野菜"_s}});
    EXPECT_EQ(book.search().criteriaCaptured(), 0);
    book.RunSearch();

    expectNotice(kSingle);
    EXPECT_EQ(screen.resultList.entries(), QStringList{Name(u"野菜炒め"_s)});
    EXPECT_EQ(book.store().CurrentIndex, 4);
}

// On an empty table the clear's refresh moves nothing, so a typed keyword stays.
TEST(SearchEmptyTable, KeywordTypedAfterTheClearStaysForTheSearch) {
    SearchBook opened{};
    RecipeBook& book = opened.book();
    book.ClearScreen();
    opened.screen().setBoxText(ScreenBox::Zaikey0, u"牛肉"_s);
    book.RunSearch();

    ASSERT_EQ(opened.messages().shown().size(), 1u);
    EXPECT_EQ(opened.messages().shown().front().prompt, kNone);
    EXPECT_EQ(opened.screen().boxText(ScreenBox::Zaikey0), u"牛肉"_s);
}

// A name that no record holds leaves no recipe current and moves nothing.
TEST_F(SearchCommandTest, PickOfAnUnknownNameLeavesNoRecipeCurrent) {
    book.SelectListedName(Name(u"肉じゃが"_s));
    book.SelectListedName(Name(u"寿司"_s));

    EXPECT_EQ(book.store().CurrentIndex, 0);
    EXPECT_EQ(screen.position.value(), 3);
    EXPECT_EQ(screen.counter, u"[0000/0005]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::CookMain0), Name(u"肉じゃが"_s));
}

}  // namespace
}  // namespace brodelia

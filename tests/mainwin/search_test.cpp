// The criteria search and the list picks through the real window: the three
// outcomes and what the screen shows while their box is up, searches that add
// to the result list, the criteria reused after a pick, and picks by keyboard
// in both lists.

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Drives the real window through its menus, toolbar, boxes and lists, and checks what a search or
// a pick leaves behind: the one message box, the recipe shown, the position counter, the result
// list and the hit count. A typical test opens a window on a small database, clears it with mnuKC,
// types criteria and runs mnuRS. The recorded messages build up during a test, so they are cleared
// before a further search; otherwise the one-box check would count the earlier box too. The result
// list also outlives a search, and its total, not the latest scan alone, decides which notice
// appears.
const QString kNotice = QStringLiteral("お知らせ");
const QString kOneMatch = QStringLiteral("該当するお料理は１品だけです。");
const QString kSeveralMatches = QStringLiteral(
    "該当するお料理は複数有ります。黄色のコンボボックスの [↓] ボタンをクリックしてください。");
const QString kNoMatch = QStringLiteral("該当するお料理はありません！！");

class SearchTest : public MainWindowTest {
protected:
    void openWith(const std::vector<Recipe>& recipes) {
        // An empty vector writes no file, so the window then opens on whatever the folder already
        // holds.
        if (!recipes.empty()) WriteDatabase(QStringLiteral("brodelia.dat"), recipes);
        open();
        // Boxes raised during start-up, such as the read error, are dropped here so that the tests
        // count only those their own actions cause.
        messages.clear();
    }
    QString shownName() const { return box(ScreenBox::Name).trimmed(); }
    int current() const { return window->store().currentIndex; }
    // Every box of the search form emptied by hand, the result list kept.
    void emptyEveryBox() {
        for (int i = 0; i < kScreenBoxCount; ++i) type(ScreenBox(i), QString());
    }
    // Answers the next box after noting the name box and the counter as they
    // stand while it is up.
    void noteScreenAtNextBox(QString& name, QString& count) {
        // The handler runs while pick() is still inside the search, which is the only moment to
        // see the screen behind the box. It keeps references, so the caller's two strings must
        // live until the box has been answered.
        messages.answer([this, &name, &count](const MessageRecord&) {
            name = box(ScreenBox::Name);
            count = counter();
            return MessageAnswer::Ok;
        });
    }
    void expectOnlyNotice(const QString& prompt) const {
        // A fatal assertion leaves only this helper, not the calling test, but it does keep
        // front() from being called on an empty list.
        ASSERT_EQ(messages.shown().size(), 1u);
        const MessageRecord& shown = messages.shown().front();
        EXPECT_EQ(shown.prompt, prompt);
        EXPECT_EQ(shown.title, kNotice);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    }
    static QStringList padded(std::initializer_list<const char*> names) {
        QStringList list;
        // List entries carry the trailing padding of the name field, so a bare "Recipe 4" would
        // not compare equal to its entry.
        for (const char* name : names)
            list.append(Padded(QString::fromUtf8(name), RecipeField::Name));
        return list;
    }
};

TEST_F(SearchTest, BothSearchCommandsRunTheSearchAfterTheFirstClear) {
    const char* const triggers[] = {"mnuRS", "search"};
    for (const char* trigger : triggers) {
        TempWorkDir caseDir;
        // Opening anew for each trigger starts the second pass with an empty result list; a
        // leftover "Recipe 4" would turn the notice into the one for several matches.
        openWith(NumberedRecipes(5));
        pick("mnuKC");
        type(ScreenBox::Name, QStringLiteral("Recipe 4"));
        if (QString::fromLatin1(trigger) == u"search")
            clickToolbar(u"search"_qs);
        else
            pick(trigger);
        expectOnlyNotice(kOneMatch);
        EXPECT_EQ(shownName(), QStringLiteral("Recipe 4")) << trigger;
        EXPECT_EQ(resultList(), padded({"Recipe 4"})) << trigger;
    }
}

TEST_F(SearchTest, OneMatchIsShownBeforeItsBoxAndCountedInTheHitCount) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    // Of the five recipes only the third has 240 calories, so this one criterion gives the single
    // match.
    type(ScreenBox::Calories, QStringLiteral("240"));
    QString nameAtBox;
    QString counterAtBox;
    noteScreenAtNextBox(nameAtBox, counterAtBox);
    pick("mnuRS");
    expectOnlyNotice(kOneMatch);
    // With one match the recipe is already on screen when the box comes up, whereas with several
    // it appears only after the box is answered.
    EXPECT_EQ(nameAtBox, Padded(u"Recipe 3"_qs, RecipeField::Name));
    EXPECT_EQ(counterAtBox, QStringLiteral("[0003/0005]"));
    EXPECT_EQ(hitCount(), QStringLiteral("1"));
    EXPECT_EQ(box(ScreenBox::Memo).trimmed(), QStringLiteral("Memo 3"));
    EXPECT_EQ(current(), 3);
}

// Calories stored in full-width digits, as an input method typed them, count
// as the number they show, for the exact value and for the ranges.
TEST_F(SearchTest, FullWidthDigitsInARecipeCountAsTheirNumber) {
    // The second recipe guards against loose matching: 320 begins with the digits 32 but must not
    // match 32 or the range 30 to 40, and salt 2 lies outside 2.5 to 3.5.
    openWith({{.name = u"全角"_qs, .calories = u"３２"_qs, .salt = u"３"_qs},
              {.name = u"半角"_qs, .calories = u"320"_qs, .salt = u"2"_qs}});
    struct Case {
        const char* name;
        std::vector<std::pair<ScreenBox, QString>> criteria;
    };
    const Case cases[] = {
        {"calories", {{ScreenBox::Calories, u"32"_qs}}},
        {"calories range",
         {{ScreenBox::CaloriesLowest, u"30"_qs}, {ScreenBox::CaloriesHighest, u"40"_qs}}},
        {"salt", {{ScreenBox::Salt, u"3"_qs}}},
        {"salt range", {{ScreenBox::SaltLowest, u"2.5"_qs}, {ScreenBox::SaltHighest, u"3.5"_qs}}},
        {"full-width criterion", {{ScreenBox::Calories, u"３２"_qs}}},
    };
    for (const Case& c : cases) {
        // Clearing before each case also empties the result list. Without it the second case would
        // bring the total to two and raise the other notice.
        pick("mnuKC");
        for (const auto& [screenBox, text] : c.criteria) type(screenBox, text);
        messages.clear();
        pick("mnuRS");
        expectOnlyNotice(kOneMatch);
        EXPECT_EQ(shownName(), u"全角"_qs) << c.name;
    }
}

TEST_F(SearchTest, SeveralMatchesShowTheLastAfterTheBoxAndFillTheResultList) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    // The range takes in its upper end: recipe 4 is found here with a highest value of 320 and
    // again in the reuse test with a lowest value of 320.
    type(ScreenBox::CaloriesLowest, QStringLiteral("160"));
    type(ScreenBox::CaloriesHighest, QStringLiteral("320"));
    QString nameAtBox;
    QString counterAtBox;
    noteScreenAtNextBox(nameAtBox, counterAtBox);
    pick("mnuRS");
    expectOnlyNotice(kSeveralMatches);
    EXPECT_TRUE(nameAtBox.isEmpty()) << "the cleared screen stays while the box is up";
    EXPECT_EQ(counterAtBox, QStringLiteral("[0000/0005]"));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 4"));
    EXPECT_EQ(counter(), QStringLiteral("[0004/0005]"));
    EXPECT_EQ(hitCount(), QStringLiteral("3"));
    EXPECT_EQ(resultList(), padded({"Recipe 2", "Recipe 3", "Recipe 4"}));
    // Showing recipe 4 fills the recipe's own boxes but leaves the range bound as typed.
    EXPECT_EQ(box(ScreenBox::CaloriesLowest), QStringLiteral("160"));

    // The user goes to the yellow list, as the box asks.
    pickEntry("cboSearchResalt", 0);
    // Entry 0 of the result list is recipe 2, so the counter moves from 4 to that recipe's place
    // in the whole table, not to its place among the hits.
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 2"));
    EXPECT_EQ(counter(), QStringLiteral("[0002/0005]"));
}

TEST_F(SearchTest, NoMatchEmptiesTheSixBoxesAndKeepsTheOtherCriteria) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    const ScreenBox emptied[] = {ScreenBox::Name, ScreenBox::Genre, ScreenBox::Calories,
                                 ScreenBox::Salt, ScreenBox::Units, ScreenBox::CaloriesLowest};
    const ScreenBox kept[] = {ScreenBox::CaloriesHighest, ScreenBox::SaltLowest,
                              ScreenBox::SaltHighest, ScreenBox::UnitsLowest,
                              ScreenBox::UnitsHighest};
    // Each text carries its box's own number, so a value that ended up in the wrong box would
    // show.
    for (ScreenBox b : emptied) type(b, u"%1 kept"_qs.arg(int(b)));
    for (ScreenBox b : kept) type(b, u"%1 kept"_qs.arg(int(b)));
    // The line break checks that a multi-line criterion comes back unchanged after the failed
    // search.
    type(ScreenBox::Ingredients, QStringLiteral("no such\r\ningredient"));
    type(ScreenBox::Method, QStringLiteral("method"));
    type(ScreenBox::Memo, QStringLiteral("memo"));
    type(ScreenBox::Keyword4, QStringLiteral("keyword"));
    pick("mnuRS");
    expectOnlyNotice(kNoMatch);
    for (ScreenBox b : emptied) EXPECT_TRUE(box(b).isEmpty()) << int(b);
    for (ScreenBox b : kept) EXPECT_EQ(box(b), u"%1 kept"_qs.arg(int(b)));
    EXPECT_EQ(box(ScreenBox::Ingredients), QStringLiteral("no such\r\ningredient"));
    EXPECT_EQ(box(ScreenBox::Method), QStringLiteral("method"));
    EXPECT_EQ(box(ScreenBox::Memo), QStringLiteral("memo"));
    EXPECT_EQ(box(ScreenBox::Keyword4), QStringLiteral("keyword"));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(counter(), QStringLiteral("[0000/0005]"));
    EXPECT_TRUE(resultList().isEmpty());
    // With nothing found the hit count is blank rather than "0".
    EXPECT_TRUE(hitCount().isEmpty());
    EXPECT_EQ(window->store().recipeCount, 5);
}

TEST_F(SearchTest, ASecondSearchAddsToTheResultListAndTheHitCountShowsTheTotal) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    type(ScreenBox::Name, QStringLiteral("Recipe 1"));
    pick("mnuRS");
    // The boxes are emptied by hand because mnuKC would also empty the result list, and the second
    // search would then have nothing to add to.
    emptyEveryBox();
    type(ScreenBox::Name, QStringLiteral("Recipe 2"));
    messages.clear();
    pick("mnuRS");
    // This scan finds only recipe 2, but the list already holds recipe 1, so the total of two
    // selects the notice for several matches.
    expectOnlyNotice(kSeveralMatches);
    EXPECT_EQ(resultList(), padded({"Recipe 1", "Recipe 2"}));
    EXPECT_EQ(hitCount(), QStringLiteral("2"));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 2"));
}

TEST_F(SearchTest, ASecondSearchMatchingNothingAfterOneMatchShowsThatRecipeAgain) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    type(ScreenBox::Name, QStringLiteral("Recipe 3"));
    pick("mnuRS");
    emptyEveryBox();
    type(ScreenBox::Name, QStringLiteral("no such recipe"));
    messages.clear();
    pick("mnuRS");
    // The scan adds nothing and the list still holds one entry, so 1 + 0 = 1 gives the one-match
    // notice, and the recipe shown is the one found earlier.
    expectOnlyNotice(kOneMatch);
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 3"));
    EXPECT_EQ(counter(), QStringLiteral("[0003/0005]"));
    EXPECT_EQ(resultList(), padded({"Recipe 3"}));
}

TEST_F(SearchTest, ASearchRightAfterAListPickReusesTheLastCapturedCriteria) {
    openWith(NumberedRecipes(5));
    pick("mnuKC");
    type(ScreenBox::CaloriesLowest, QStringLiteral("320"));
    pick("mnuRS");
    ASSERT_EQ(resultList(), padded({"Recipe 4", "Recipe 5"}));

    // The boxes now hold recipe 2, which the captured bound excludes.
    pickEntry("cboNameSearch", entryOf("cboNameSearch", u"Recipe 2"_qs));
    ASSERT_EQ(shownName(), QStringLiteral("Recipe 2"));
    // Emptying the bound on screen proves where the criteria come from. Were the screen read now,
    // recipe 2's own values would be searched for; the captured bound of 320 finds recipes 4 and 5
    // instead.
    type(ScreenBox::CaloriesLowest, QString());
    messages.clear();
    pick("mnuRS");
    expectOnlyNotice(kSeveralMatches);
    // The repeated scan adds both recipes a second time without removing duplicates, so the hit
    // count is 2 + 2 = 4.
    EXPECT_EQ(resultList(), padded({"Recipe 4", "Recipe 4", "Recipe 5", "Recipe 5"}));
    EXPECT_EQ(hitCount(), QStringLiteral("4"));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 5"));

    // That scan ended the reuse: the next search reads the screen again.
    emptyEveryBox();
    type(ScreenBox::Name, QStringLiteral("Recipe 1"));
    messages.clear();
    pick("mnuRS");
    // Only recipe 1 is counted, since the list still holds the four earlier entries. Had the reuse
    // gone on, recipe 1 would be absent.
    EXPECT_EQ(resultList().count(Padded(u"Recipe 1"_qs, RecipeField::Name)), 1);
}

TEST_F(SearchTest, ASearchAfterAPickBeforeAnyCaptureMatchesEveryRecipe) {
    openWith(NumberedRecipes(3));
    pickEntry("cboNameSearch", entryOf("cboNameSearch", u"Recipe 2"_qs));
    ASSERT_EQ(shownName(), QStringLiteral("Recipe 2"));
    // No search has captured anything yet, so the reused criteria are blank and exclude no recipe,
    // although the boxes hold recipe 2.
    pick("mnuRS");
    expectOnlyNotice(kSeveralMatches);
    EXPECT_EQ(resultList(), padded({"Recipe 1", "Recipe 2", "Recipe 3"}));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 3"));
}

TEST_F(SearchTest, PickingADuplicatedNameShowsTheRecipeWithTheHigherIndex) {
    openWith({{.name = u"Curry"_qs, .genre = u"first"_qs},
              {.name = u"Stew"_qs, .genre = u"second"_qs},
              {.name = u"Curry"_qs, .genre = u"third"_qs}});
    ASSERT_EQ(nameList(), padded({"Curry", "Curry", "Stew"}));
    // Both "Curry" entries must lead to index 3. Each pass first steps back to recipe 1 so that
    // the pick has to move; the second pass starts from 3, so stepping relies on Next wrapping
    // round after the last recipe.
    for (int entry : {0, 1}) {
        while (current() != 1) clickNext();
        pickEntry("cboNameSearch", entry);
        EXPECT_EQ(box(ScreenBox::Genre).trimmed(), QStringLiteral("third")) << entry;
        EXPECT_EQ(counter(), QStringLiteral("[0003/0003]")) << entry;
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SearchTest, PickingTheRecipeThePositionHoldsAfterAClearKeepsTheScreenEmpty) {
    openWith(NumberedRecipes(5));
    const int recipe3 = entryOf("cboNameSearch", u"Recipe 3"_qs);
    pickEntry("cboNameSearch", recipe3);
    ASSERT_EQ(shownName(), QStringLiteral("Recipe 3"));
    pick("mnuRC");

    // The pick names the recipe already held as the current position, so the counter shows it but
    // the boxes are not filled again.
    pickEntry("cboNameSearch", recipe3);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(counter(), QStringLiteral("[0003/0005]"));
    EXPECT_TRUE(box(ScreenBox::Name).isEmpty());
    EXPECT_TRUE(box(ScreenBox::Memo).isEmpty());

    // A pick of a different recipe changes the position, and that fills the boxes.
    pickEntry("cboNameSearch", entryOf("cboNameSearch", u"Recipe 4"_qs));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 4"));
    EXPECT_EQ(counter(), QStringLiteral("[0004/0005]"));
}

}  // namespace
}  // namespace brodelia::test

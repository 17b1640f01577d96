// Showing recipes and paging through the table: wrap-around both ways, the
// range boxes emptied by every move, the keyword boxes emptied only when the
// position changes, and clearScreen.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextDocument>
#include <functional>

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

class NavigationTest : public MainWindowTest {
protected:
    void openWith(int recipes) {
        // With 0 recipes no file is written, and the window starts on an empty table as long as
        // the working directory has no database yet.
        if (recipes > 0) WriteDatabase(QStringLiteral("brodelia.dat"), NumberedRecipes(recipes));
        open();
        // Forgets what the start-up reported, so that a test sees only the messages its own steps
        // bring.
        messages.clear();
    }
    // Boxes filled from the table hold the name padded to the field's width, so the blanks are
    // taken off before comparing.
    QString shownName() const { return box(ScreenBox::Name).trimmed(); }
    void typeKeywords() {
        for (std::size_t i = 0; i < kKeywordBoxes.size(); ++i)
            type(kKeywordBoxes[i], u"key "_qs + QString::number(i));
    }
    bool keywordsEmpty() const {
        for (ScreenBox keyword : kKeywordBoxes) {
            if (!box(keyword).isEmpty()) return false;
        }
        return true;
    }
};

TEST_F(NavigationTest, PagingWrapsAroundInBothDirections) {
    openWith(5);
    struct Step {
        const char* how;
        const char* counter;
    };
    // The window starts on recipe 1 of 5, so the first step back wraps to 5 and the next one
    // forward wraps to 1. After a plain move to 2, mnuRF goes back to 1 and wraps to 5, and mnuRL
    // wraps forward to 1.
    const Step steps[] = {
        {"previous", "[0005/0005]"}, {"next", "[0001/0005]"},  {"next", "[0002/0005]"},
        {"mnuRF", "[0001/0005]"},    {"mnuRF", "[0005/0005]"}, {"mnuRL", "[0001/0005]"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << (&step - steps) + 1 << ", " << step.how);
        const QString how = QString::fromLatin1(step.how);
        if (how == u"previous")
            clickPrevious();
        else if (how == u"next")
            clickNext();
        else
            pick(step.how);
        // The boxes are compared with the store's index and the counter with the table above, so a
        // counter, index and screen that disagree make a step fail.
        const int index = window->store().currentIndex;
        EXPECT_EQ(counter(), QString::fromLatin1(step.counter)) << step.how;
        EXPECT_EQ(shownName(), u"Recipe "_qs + QString::number(index));
        EXPECT_EQ(box(ScreenBox::Memo).trimmed(), u"Memo "_qs + QString::number(index));
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(NavigationTest, SaltAndUnitsGoToTheirBoxesAndFieldsKeepTheirWidth) {
    openWith(2);
    clickNext();
    EXPECT_EQ(box(ScreenBox::Name), Padded(u"Recipe 2"_qs, RecipeField::Name));
    // Recipe 2 has 2 * 80 = 160 calories; one blank fills the field's four characters, as it does
    // for salt and units.
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("160 "));
    EXPECT_EQ(box(ScreenBox::Salt), QStringLiteral("2.5 "));
    EXPECT_EQ(box(ScreenBox::Units), QStringLiteral("2.0 "));
    // The long fields keep their blanks as well: "Ingredients 2" has 13 characters, so 387 blanks
    // follow it.
    EXPECT_EQ(box(ScreenBox::Ingredients).size(), 400);
    EXPECT_EQ(box(ScreenBox::Method).size(), 1600);
}

TEST_F(NavigationTest, AMoveEmptiesTheRangeBoxesAndReplacesEdits) {
    openWith(3);
    for (ScreenBox bound : kRangeBoxes) type(bound, QStringLiteral("99"));
    type(ScreenBox::Name, QStringLiteral("edited"));
    type(ScreenBox::Memo, QStringLiteral("edited"));
    // The move from recipe 1 to 2 fills the boxes from the record, so what was typed over them
    // without registering is gone.
    clickNext();
    for (ScreenBox bound : kRangeBoxes) EXPECT_TRUE(box(bound).isEmpty()) << int(bound);
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 2"));
    EXPECT_EQ(box(ScreenBox::Memo).trimmed(), QStringLiteral("Memo 2"));
}

TEST_F(NavigationTest, AfterClearScreenNextShowsTheFirstAndPreviousTheLast) {
    openWith(5);
    clickNext();
    clickNext();
    // Two moves have led to recipe 3. The clear sets the position back to 0, so the next move goes
    // to 1 and not to 4, and after the second clear the move back goes to 5 and not to an earlier
    // neighbour.
    pick("mnuRC");
    EXPECT_EQ(counter(), QStringLiteral("[0000/0005]"));
    clickNext();
    EXPECT_EQ(counter(), QStringLiteral("[0001/0005]"));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 1"));
    pick("mnuKC");
    clickPrevious();
    EXPECT_EQ(counter(), QStringLiteral("[0005/0005]"));
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 5"));
}

TEST_F(NavigationTest, ClearScreenEmptiesEverythingButTheNameList) {
    openWith(5);
    // The search puts something into the result list and the hit count; without it the checks that
    // they are empty would prove nothing.
    searchByName(u"Recipe 1"_qs);
    // Numbers are cast to boxes, which relies on the ScreenBox values running from 0 to
    // kScreenBoxCount - 1 without a gap.
    for (int i = 0; i < kScreenBoxCount; ++i) type(ScreenBox(i), QStringLiteral("text"));
    clickToolbar(u"clear"_qs);
    for (int i = 0; i < kScreenBoxCount; ++i) EXPECT_TRUE(box(ScreenBox(i)).isEmpty()) << i;
    EXPECT_TRUE(hitCount().isEmpty());
    EXPECT_TRUE(resultList().isEmpty());
    EXPECT_EQ(nameList().size(), 5);
    EXPECT_EQ(window->store().currentIndex, 0);
    EXPECT_EQ(counter(), QStringLiteral("[0000/0005]"));
}

TEST_F(NavigationTest, KeywordBoxesAreEmptiedOnlyWhenThePositionChanges) {
    struct Case {
        const char* what;
        int recipes;
        bool clearFirst;
        bool next;
        bool keywordsEmptied;
    };
    // A clear shows counter 0, but the position used to detect a change still stands at 1. Next
    // therefore lands on 1 and changes nothing, while previous wraps to 5 and empties the
    // keywords. With one recipe or none, a move has no other position to go to.
    const Case cases[] = {
        {"a move to another recipe", 5, false, true, true},
        {"next after a clear lands where the position stood", 5, true, true, false},
        {"previous after a clear moves the position", 5, true, false, true},
        {"the only recipe shown again", 1, false, true, false},
        {"an empty table", 0, false, false, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own working directory. The last case writes no database and would
        // otherwise find the one from the case before.
        TempWorkDir caseDir;
        openWith(c.recipes);
        if (c.clearFirst) pick("mnuRC");
        // Typed after the clear, which empties these boxes too.
        typeKeywords();
        if (c.next)
            clickNext();
        else
            clickPrevious();
        EXPECT_EQ(keywordsEmpty(), c.keywordsEmptied) << c.what;
    }
}

TEST_F(NavigationTest, TheOnlyRecipeIsShownAgainOverEdits) {
    openWith(1);
    type(ScreenBox::Name, QStringLiteral("edited"));
    // Going back from the only recipe wraps to the same position. The record must be loaded again
    // even so, or the edit would stay on the screen.
    clickPrevious();
    EXPECT_EQ(shownName(), QStringLiteral("Recipe 1"));
    EXPECT_EQ(counter(), QStringLiteral("[0001/0001]"));
}

TEST_F(NavigationTest, InAnEmptyTableMovesShowNothingAndEmptyOnlyTheRangeBoxes) {
    openWith(0);
    type(ScreenBox::Name, QStringLiteral("typed"));
    type(ScreenBox::CaloriesHighest, QStringLiteral("300"));
    // Both directions are tried, since each has its own wrap-around and neither may turn index 0
    // into a record number when there are none.
    clickNext();
    clickPrevious();
    EXPECT_EQ(window->store().currentIndex, 0);
    EXPECT_EQ(counter(), QStringLiteral("[0000/0000]"));
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("typed"));
    EXPECT_TRUE(box(ScreenBox::CaloriesHighest).isEmpty());
}

TEST_F(NavigationTest, LineBreaksAreShownAsLinesAndStoredBackUnchanged) {
    const QString method = u"Line 1\r\nLine 2\r\n\r\nLine 4"_qs;
    WriteDatabase(QStringLiteral("brodelia.dat"), {{.name = u"Stew"_qs, .method = method}});
    // Taken before the window opens, as the reference for the bytes that registering writes at the
    // end.
    const QByteArray before = dir.read(QStringLiteral("brodelia.dat"));
    open();
    auto* make = find<QPlainTextEdit>("txtMake");
    // The method box is on the second tab and is not visible until that tab is chosen.
    find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    ASSERT_TRUE(make->isVisible());
    EXPECT_EQ(make->document()->blockCount(), 4);
    // The editor keeps the four lines as blocks without carriage returns, yet box() must give the
    // text back with CR LF. Otherwise the padded comparison below and the stored bytes would
    // differ.
    EXPECT_FALSE(make->toPlainText().contains(u'\r'));
    EXPECT_EQ(box(ScreenBox::Method), Padded(method, RecipeField::Method));

    // Registers the unedited recipe. A lost carriage return or a changed padding would show as a
    // difference in the file.
    pick("mnuRN");
    EXPECT_EQ(dir.read(QStringLiteral("brodelia.dat")), before);
}

}  // namespace
}  // namespace brodelia::test

namespace brodelia::test {
namespace {

// The green list shows the name picked from it while that recipe is shown,
// and no name once another recipe, or none, is shown.
TEST_F(NavigationTest, TheNameListShowsTheShownRecipesNameOrNothing) {
    openWith(3);
    auto* list = find<QComboBox>("cboNameSearch");
    const QString second = Padded(u"Recipe 2"_qs, RecipeField::Name);
    const struct {
        const char* step;
        std::function<void()> run;
    } leaving[] = {
        {"next", [this] { clickNext(); }},
        {"previous", [this] { clickPrevious(); }},
        {"update", [this] { pick("mnuRN"); }},
        {"clear", [this] { pick("mnuRC"); }},
    };
    // All steps run in the same window, so each round picks Recipe 2 again and does not depend on
    // where the previous step ended.
    for (const auto& step : leaving) {
        SCOPED_TRACE(step.step);
        pickEntry("cboNameSearch", entryOf("cboNameSearch", u"Recipe 2"_qs));
        EXPECT_EQ(list->currentText(), second);
        EXPECT_EQ(box(ScreenBox::Name), second);
        step.run();
        EXPECT_TRUE(list->currentIndex() == -1 || list->currentText() == box(ScreenBox::Name));
        // The check above would also accept a list that follows to the new recipe's name. This one
        // does not: once the Name box holds something else, the list must have no entry at all.
        if (box(ScreenBox::Name) != second) {
            EXPECT_EQ(list->currentIndex(), -1);
        }
    }
}

}  // namespace
}  // namespace brodelia::test

// The main window's commands on the screen value alone: start-up, paging,
// register and delete, and the units rule, each against a real database file.

#include "recipebook/recipebook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "openedbook.h"
#include "qstringprinter.h"
#include "recordingtextviewer.h"
#include "scriptedmessagebox.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;
using test::OpenedBook;

// A dish name as the table holds it: padded with spaces to its 40 characters.
QString Padded(const QString& name) { return name.leftJustified(40, u' '); }

QStringList PaddedNames(std::initializer_list<QString> names) {
    QStringList padded;
    for (const QString& name : names) padded.append(Padded(name));
    return padded;
}

// The file's count, its first two bytes (little-endian).
int FileCount() {
    QFile file(u"brodelia.dat"_s);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.read(2);
    return bytes.size() == 2 ? (quint8(bytes[0]) | quint8(bytes[1]) << 8) : -1;
}

TEST(RecipeBookStartUp, WithoutADatabaseSaysSoAndTheFirstRegisterWritesOne) {
    test::TempWorkDir dir;
    test::ScriptedMessageBox messages;
    test::RecordingTextViewer viewer;
    RecipeBook book(messages, viewer);
    book.loadDatabase();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, u"Read ERROR"_s);
    EXPECT_EQ(book.screen().counter, u"[0000/0000]"_s);
    EXPECT_TRUE(book.screen().nameList.entries().isEmpty());
    EXPECT_FALSE(dir.exists(u"brodelia.dat"_s));

    book.screen().setBoxText(ScreenBox::Name, u"肉じゃが"_s);
    book.registerRecipe();
    EXPECT_EQ(book.screen().counter, u"[0001/0001]"_s);
    EXPECT_EQ(book.screen().nameList.entries(), PaddedNames({u"肉じゃが"_s}));
    EXPECT_EQ(FileCount(), 1);
}

// Without a collection to load, the exit copy an earlier run left may be the
// only copy of its recipes: closing sets it aside, says where, and only then
// writes its own.
TEST(RecipeBookStartUp, WithoutADatabaseClosingKeepsTheEarlierExitCopyAside) {
    test::TempWorkDir dir;
    const QByteArray earlier = QByteArray("\x01\x00", 2) + QByteArray(2276, 'x');
    dir.write(u"brodback.dat"_s, earlier);
    test::ScriptedMessageBox messages;
    test::RecordingTextViewer viewer;
    RecipeBook book(messages, viewer);
    book.loadDatabase();
    messages.clear();

    EXPECT_TRUE(book.saveExitCopy());

    const QStringList aside = QDir(dir.path()).entryList({u"brodback-kept-*.dat"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(dir.read(aside[0]), earlier);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].prompt.contains(aside[0]))
        << messages.shown()[0].prompt.toStdString();
    EXPECT_EQ(dir.read(u"brodback.dat"_s), QByteArray(2, '\0'));
}

class RecipeBookTest : public ::testing::Test {
protected:
    OpenedBook opened{
        {.name = u"あじの開き"_s}, {.name = u"いかの煮付け"_s}, {.name = u"うな重"_s}};
    RecipeBook& book = opened.book();
    ScreenValue& screen = opened.screen();
};

TEST_F(RecipeBookTest, OpensOnTheFirstRecipeWithEveryNameListed) {
    EXPECT_EQ(screen.counter, u"[0001/0003]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Padded(u"あじの開き"_s));
    EXPECT_EQ(screen.position.value(), 1);
    EXPECT_EQ(screen.nameList.entries(),
              PaddedNames({u"あじの開き"_s, u"いかの煮付け"_s, u"うな重"_s}));
}

// Back from the first wraps to the last; the page empties the range bounds, and
// the move of the position control the keywords.
TEST_F(RecipeBookTest, PagingWrapsAndEmptiesTheBoundsAndTheKeywords) {
    screen.setBoxText(ScreenBox::SaltHighest, u"3"_s);
    screen.setBoxText(ScreenBox::Keyword2, u"醤油"_s);
    book.movePrevious();

    EXPECT_EQ(book.store().currentIndex, 3);
    EXPECT_EQ(screen.counter, u"[0003/0003]"_s);
    EXPECT_EQ(screen.position.value(), 3);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Padded(u"うな重"_s));
    EXPECT_EQ(screen.boxText(ScreenBox::SaltHighest), QString());
    EXPECT_EQ(screen.boxText(ScreenBox::Keyword2), QString());

    book.moveNext();
    EXPECT_EQ(screen.counter, u"[0001/0003]"_s);
}

// Yes is the box's first button, which the scripted box gives by default.
TEST_F(RecipeBookTest, DeleteMovesTheLaterRecipesDownAndRewritesTheFile) {
    book.moveNext();
    book.deleteRecipe();

    ASSERT_EQ(opened.messages().shown().size(), 1u);
    EXPECT_EQ(opened.messages().shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(book.store().recipeCount, 2);
    EXPECT_EQ(screen.counter, u"[0002/0002]"_s);
    EXPECT_EQ(screen.boxText(ScreenBox::Name), Padded(u"うな重"_s));
    EXPECT_EQ(screen.nameList.entries(), PaddedNames({u"あじの開き"_s, u"うな重"_s}));
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(RecipeBookTest, NoToTheConfirmationChangesNothing) {
    opened.messages().answer(MessageAnswer::No);
    book.deleteRecipe();
    EXPECT_EQ(book.store().recipeCount, 3);
    EXPECT_EQ(FileCount(), 3);
}

// One unit per 80 kcal, to one decimal; no calories leave the units box empty.
TEST_F(RecipeBookTest, TheUnitsBoxFollowsTheCaloriesBox) {
    const struct {
        const char* calories;
        const char* units;
    } cases[] = {{"160", "2.0"}, {"100", "1.3"}, {"12", "0.2"}, {"0", ""}, {"", ""}};
    for (const auto& c : cases) {
        screen.setBoxText(ScreenBox::Calories, QString::fromUtf8(c.calories));
        book.exchangeUnitsAutoFill();
        EXPECT_EQ(screen.boxText(ScreenBox::Units), QString::fromUtf8(c.units))
            << "calories '" << c.calories << "'";
    }
}

}  // namespace
}  // namespace brodelia

// Register, update and delete: the confirmation, the table, the screen, the
// lists, the counter and "brodelia.dat" after each, No, a failed save, and the
// refusal when the table is full.

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "filefaults.h"
#include "mainwinfixture.h"
#include "recordlayout.h"
#include "store/databasefile.h"

namespace brodelia::test {
namespace {

const QString kDatabase = QStringLiteral("brodelia.dat");

// Fixture for the three editing commands. A test sets up the screen, runs a command from the menu
// or the toolbar and then compares three views of the result: the window's store, what the window
// shows, and the database read again from disk. Where no answer is queued, the confirmation lets
// the command go ahead.
class EditingTest : public MainWindowTest {
protected:
    // With 0 no file is written, so the window starts without a database instead of with an empty
    // one. The messages are cleared last, so shown()[0] is the first box of the command under
    // test.
    void openWith(int recipes) {
        if (recipes > 0) WriteDatabase(kDatabase, NumberedRecipes(recipes));
        open();
        messages.clear();
    }
    // The index must be one that stepping forward reaches, from 1 to the number of recipes; the
    // loop has no other way to end.
    void showRecipe(int index) {
        while (window->store().currentIndex != index) clickNext();
    }
    // Fills each recipe box on the screen. Calories, salt and units are shorter than their
    // four-character fields, so the padding can be seen once they are stored.
    void typeRecipe(const QString& name) {
        type(ScreenBox::Name, name);
        type(ScreenBox::Genre, QStringLiteral("New genre"));
        type(ScreenBox::Calories, QStringLiteral("240"));
        type(ScreenBox::Salt, QStringLiteral("1.2"));
        type(ScreenBox::Units, QStringLiteral("3.0"));
        type(ScreenBox::Ingredients, QStringLiteral("Eggs\r\nMilk"));
        type(ScreenBox::Method, QStringLiteral("Mix"));
        type(ScreenBox::Memo, QStringLiteral("Quick"));
    }
    // The keyword boxes belong to no recipe. They are filled so a test can tell a command that
    // empties them (register) from those that leave them alone (update, and deleting the only
    // recipe).
    void typeKeywords() {
        for (ScreenBox keyword : kKeywordBoxes) type(keyword, QStringLiteral("key"));
    }
    bool keywordsEmpty() const {
        for (ScreenBox keyword : kKeywordBoxes) {
            if (!box(keyword).isEmpty()) return false;
        }
        return true;
    }
    // Reads the file anew on each call, so it shows what was saved and not what the window holds.
    // The name comes back with its padding, and k counts from 1.
    QString fileName(int k) const {
        return ReadDatabase(kDatabase)->table.readField(k, RecipeField::Name);
    }
    qint16 fileCount() const { return ReadDatabase(kDatabase)->recipeCount; }
    // Puts the file's modification time well in the past, so a rewrite shows.
    void ageDatabase() {
        QFile file(dir.filePath(kDatabase));
        // setFileTime needs an open file, and ReadWrite opens it without emptying it, as WriteOnly
        // would.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // With a time this old, a rewrite moves the time forward by years, however coarse the file
        // system's clock is.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                                     QFileDevice::FileModificationTime));
    }
    // A new QFileInfo each time, because an existing one may answer from its cache.
    QDateTime databaseTime() const { return QFileInfo(dir.filePath(kDatabase)).lastModified(); }
    // Builds what the name list should hold. The names are padded before sorting, since the list's
    // entries are padded, and the order is the locale's, not that of the character codes.
    QStringList sortedNames(QStringList names) const {
        for (QString& name : names) name = Padded(name, RecipeField::Name);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        return names;
    }
};

TEST_F(EditingTest, EachCommandAsksYesOrNoWithItsOwnTexts) {
    openWith(2);
    struct Case {
        const char* item;
        const char16_t* prompt;
        const char16_t* title;
    };
    const Case cases[] = {
        {"mnuRR", u"このお料理のデータを登録してもよろしいですね。", u"データ登録の確認"},
        {"mnuRN", u"このお料理のデータを更新してもよろしいですね。", u"データ更新の確認"},
        {"mnuRD", u"このお料理のデータを削除してもよろしいですね。", u"データ削除の確認"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        messages.clear();
        // No keeps the table as it is, so each command starts from the same state. The answer must
        // be queued before pick, which runs the message box.
        messages.answer(MessageAnswer::No);
        pick(c.item);
        ASSERT_EQ(messages.shown().size(), 1u) << c.item;
        EXPECT_EQ(messages.shown()[0].prompt, QString::fromUtf16(c.prompt));
        EXPECT_EQ(messages.shown()[0].title, QString::fromUtf16(c.title));
        EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::None);
    }
}

TEST_F(EditingTest, NoLeavesEverythingAndTheFileUntouched) {
    openWith(3);
    // The search shows recipe 2 and leaves one entry in the result list, which a command that went
    // through would have emptied.
    searchByName(u"Recipe 2"_qs);
    // An edit not yet stored: the box must keep it, while the table must still say Recipe 2.
    type(ScreenBox::Name, QStringLiteral("edited"));
    ageDatabase();
    const QDateTime before = databaseTime();
    const QByteArray bytes = dir.read(kDatabase);
    for (const char* key : {"regist", "renew", "del"}) {
        messages.answer(MessageAnswer::No);
        clickToolbar(QString::fromLatin1(key));
        EXPECT_EQ(window->store().recipeCount, 3) << key;
        EXPECT_EQ(window->store().currentIndex, 2) << key;
        EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("edited")) << key;
        EXPECT_EQ(resultList().size(), 1) << key;
        EXPECT_EQ(counter(), QStringLiteral("[0002/0003]")) << key;
    }
    EXPECT_EQ(window->store().table.readField(2, RecipeField::Name),
              Padded(u"Recipe 2"_qs, RecipeField::Name));
    // Both checks are needed, as a rewrite with the same content would change only the time.
    EXPECT_EQ(databaseTime(), before);
    EXPECT_EQ(dir.read(kDatabase), bytes);
}

TEST_F(EditingTest, RegisterIntoAnEmptyTableCreatesTheFileAndShowsTheRecipeBack) {
    openWith(0);
    typeRecipe(QStringLiteral("Omelette"));
    typeKeywords();
    pick("mnuRR");
    EXPECT_EQ(window->store().recipeCount, 1);
    EXPECT_EQ(window->store().currentIndex, 1);
    EXPECT_EQ(counter(), QStringLiteral("[0001/0001]"));
    EXPECT_EQ(nameList(), sortedNames({u"Omelette"_qs}));
    // Register shows the stored record again, so the name now has its padding; update leaves the
    // box as it was typed.
    EXPECT_EQ(box(ScreenBox::Name), Padded(u"Omelette"_qs, RecipeField::Name));
    EXPECT_TRUE(keywordsEmpty());

    const auto file = ReadDatabase(kDatabase);
    ASSERT_EQ(file->recipeCount, 1);
    EXPECT_EQ(file->table.readField(1, RecipeField::Genre),
              Padded(u"New genre"_qs, RecipeField::Genre));
    // The field is four characters wide, so 240 gets one space.
    EXPECT_EQ(file->table.readField(1, RecipeField::Calories), QStringLiteral("240 "));
    EXPECT_EQ(file->table.readField(1, RecipeField::Salt), QStringLiteral("1.2 "));
    EXPECT_EQ(file->table.readField(1, RecipeField::ExchangeUnits), QStringLiteral("3.0 "));
    EXPECT_EQ(file->table.readField(1, RecipeField::Ingredients),
              Padded(u"Eggs\r\nMilk"_qs, RecipeField::Ingredients));
    // The reserved field is filled with four NULs, not with spaces like the others. The length is
    // given because a view measured up to the first NUL would be empty.
    EXPECT_EQ(file->table.fieldView(1, RecipeField::Reserved), QStringView(u"\0\0\0\0", 4));
}

TEST_F(EditingTest, RegisterWhileAnotherRecipeIsShownAddsTheScreenAtTheEnd) {
    openWith(5);
    // Recipe 3 is on the screen when the command runs, so storing over it instead of appending
    // would show in its name below.
    searchByName(u"Recipe 3"_qs);
    typeRecipe(QStringLiteral("Edited three"));
    typeKeywords();
    clickToolbar(u"regist"_qs);

    EXPECT_EQ(counter(), QStringLiteral("[0006/0006]"));
    EXPECT_EQ(box(ScreenBox::Name), Padded(u"Edited three"_qs, RecipeField::Name));
    EXPECT_TRUE(keywordsEmpty());
    EXPECT_TRUE(resultList().isEmpty());
    // The result list is emptied, but the hit count keeps the 1 of the earlier search.
    EXPECT_EQ(hitCount(), QStringLiteral("1"));
    EXPECT_EQ(nameList(), sortedNames({u"Recipe 1"_qs, u"Recipe 2"_qs, u"Recipe 3"_qs,
                                       u"Recipe 4"_qs, u"Recipe 5"_qs, u"Edited three"_qs}));
    EXPECT_EQ(fileCount(), 6);
    EXPECT_EQ(fileName(3), Padded(u"Recipe 3"_qs, RecipeField::Name));
    EXPECT_EQ(fileName(6), Padded(u"Edited three"_qs, RecipeField::Name));
}

TEST_F(EditingTest, RegisterStoresEmptyBoxesAsSpacesAndCutsLongTexts) {
    openWith(1);
    // Clears the boxes, so the first register stores a blank recipe as number 2. The next two
    // store the long texts as numbers 3 and 4.
    pick("mnuRC");
    pick("mnuRR");
    type(ScreenBox::Name, QString(45, u'名'));
    type(ScreenBox::Calories, QStringLiteral("123456"));
    pick("mnuRR");
    pick("mnuRR");

    const RecipeTable& table = window->store().table;
    for (RecipeField field : kAllFields) {
        // The reserved field has no box and is not stored as spaces, so it is left out.
        if (field == RecipeField::Reserved) continue;
        EXPECT_EQ(table.readField(2, field), QString(test::FilePlace(field).size, u' '));
    }
    // The table counts characters, not bytes: of 45 characters 40 stay, though each takes two
    // bytes in code page 932.
    EXPECT_EQ(table.readField(3, RecipeField::Name), QString(40, u'名'));
    EXPECT_EQ(table.readField(3, RecipeField::Calories), QStringLiteral("1234"));
    // The box shows the cut text because register puts the stored record back on the screen, and
    // this is what the last register then stores.
    EXPECT_EQ(box(ScreenBox::Calories), QStringLiteral("1234"));
    // Registered twice unchanged: two equal recipes, the name twice in the list.
    EXPECT_EQ(table.readField(4, RecipeField::Name), QString(40, u'名'));
    // A blank name is listed too, as 40 spaces.
    EXPECT_EQ(nameList().count(QString(40, u' ')), 1);
    EXPECT_EQ(nameList().count(QString(40, u'名')), 2);
    EXPECT_EQ(counter(), QStringLiteral("[0004/0004]"));
}

TEST_F(EditingTest, UpdateStoresTheBoxesAsTypedAndKeepsThemOnScreen) {
    openWith(5);
    searchByName(u"Recipe 2"_qs);
    type(ScreenBox::Name, QStringLiteral("Better two"));
    typeKeywords();
    pick("mnuRN");
    // Only the table gets the padded form; the box is not loaded again after an update.
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("Better two"));
    EXPECT_FALSE(keywordsEmpty());
    EXPECT_TRUE(resultList().isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("[0002/0005]"));
    EXPECT_EQ(fileName(2), Padded(u"Better two"_qs, RecipeField::Name));
    // The list is brought up to date with the new name, and the old one is gone from it.
    EXPECT_TRUE(nameList().contains(Padded(u"Better two"_qs, RecipeField::Name)));
    EXPECT_FALSE(nameList().contains(Padded(u"Recipe 2"_qs, RecipeField::Name)));
}

TEST_F(EditingTest, UpdateWithNoRecipeShownStoresNothingButRewritesTheFile) {
    openWith(3);
    // After clearing, no recipe is current (index 0), so the update has no record to store into.
    pick("mnuRC");
    typeRecipe(QStringLiteral("Never stored"));
    ageDatabase();
    const QDateTime before = databaseTime();
    const QByteArray bytes = dir.read(kDatabase);
    pick("mnuRN");
    EXPECT_EQ(dir.read(kDatabase), bytes);
    // The same bytes with a newer time: the file was written again, although nothing in the table
    // changed.
    EXPECT_GT(databaseTime(), before);
    EXPECT_EQ(counter(), QStringLiteral("[0000/0003]"));
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("Never stored"));
    EXPECT_EQ(nameList().size(), 3);
}

TEST_F(EditingTest, DeleteClosesTheGapAndShowsTheRecipeNowInPlace) {
    struct Case {
        const char* what;
        int recipes;
        int deleted;
        const char* counter;
        const char* shown;
        QStringList remaining;
    };
    // The recipe after the deleted one moves into its place: deleting 2 of 3 shows Recipe 3 at
    // number 2. Deleting the last has none to follow, so 5 of 5 goes back to number 4.
    const Case cases[] = {
        {"before the last", 3, 2, "[0002/0002]", "Recipe 3", {u"Recipe 1"_qs, u"Recipe 3"_qs}},
        {"the last",
         5,
         5,
         "[0004/0004]",
         "Recipe 4",
         {u"Recipe 1"_qs, u"Recipe 2"_qs, u"Recipe 3"_qs, u"Recipe 4"_qs}},
        {"the first", 3, 1, "[0001/0002]", "Recipe 2", {u"Recipe 2"_qs, u"Recipe 3"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // openWith runs once for each case within this one test, so each gets a work directory
        // made just for it.
        TempWorkDir caseDir;
        openWith(c.recipes);
        showRecipe(c.deleted);
        pick("mnuRD");
        EXPECT_EQ(counter(), QString::fromLatin1(c.counter)) << c.what;
        EXPECT_EQ(box(ScreenBox::Name).trimmed(), QString::fromLatin1(c.shown)) << c.what;
        // Checks that the whole record moved, not just the name. The number is the last character
        // of the name, Recipe 3 going with Memo 3, so this holds only for recipe numbers of one
        // digit.
        EXPECT_EQ(box(ScreenBox::Memo).trimmed(),
                  u"Memo "_qs + QString::fromLatin1(c.shown).right(1));
        EXPECT_EQ(nameList(), sortedNames(c.remaining)) << c.what;
        const auto file = ReadDatabase(kDatabase);
        // Must stop on a wrong count, as the loop below uses the file's count to index remaining.
        ASSERT_EQ(file->recipeCount, c.remaining.size()) << c.what;
        for (int k = 1; k <= file->recipeCount; ++k) {
            EXPECT_EQ(file->table.readField(k, RecipeField::Name),
                      Padded(c.remaining[k - 1], RecipeField::Name));
        }
    }
}

TEST_F(EditingTest, DeletingTheOnlyRecipeKeepsItsTextForTheNextRegister) {
    openWith(1);
    typeKeywords();
    pick("mnuRD");
    EXPECT_EQ(counter(), QStringLiteral("[0000/0000]"));
    EXPECT_TRUE(nameList().isEmpty());
    // With no recipe left to show, the screen is not refreshed and keeps the deleted recipe's
    // text.
    EXPECT_EQ(box(ScreenBox::Name), Padded(u"Recipe 1"_qs, RecipeField::Name));
    EXPECT_FALSE(keywordsEmpty());
    // The file remains, with a count of 0.
    EXPECT_EQ(fileCount(), 0);

    // Registers straight from the boxes left on screen, which brings back the deleted recipe, its
    // memo included.
    pick("mnuRR");
    EXPECT_EQ(counter(), QStringLiteral("[0001/0001]"));
    EXPECT_EQ(fileName(1), Padded(u"Recipe 1"_qs, RecipeField::Name));
    EXPECT_EQ(ReadDatabase(kDatabase)->table.readField(1, RecipeField::Memo),
              Padded(u"Memo 1"_qs, RecipeField::Memo));
}

TEST_F(EditingTest, DeleteWithNoRecipeShownChangesNothing) {
    openWith(3);
    pick("mnuRC");
    ageDatabase();
    const QDateTime before = databaseTime();
    pick("mnuRD");
    // The question is asked even with no recipe shown; answering it then does nothing.
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(window->store().recipeCount, 3);
    EXPECT_EQ(nameList().size(), 3);
    // Unlike an update with no recipe shown, this does not write the file again.
    EXPECT_EQ(databaseTime(), before);
}

TEST_F(EditingTest, AFailedSaveKeepsTheChangeInMemory) {
    openWith(0);
    // No file may grow beyond 0 bytes from here to the end of the test, so the save fails as on a
    // full disk.
    FileSizeLimit fullDisk(0);
    typeRecipe(QStringLiteral("Kept"));
    pick("mnuRR");
    // The confirmation is shown()[0] and the failure box shown()[1]; how many more follow is left
    // open.
    ASSERT_GE(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].prompt,
              QStringLiteral("brodelia File 'brodelia.dat' cannot write."));
    EXPECT_EQ(messages.shown()[1].buttons, MessageButtons::AbortRetryIgnore);
    // The failed save is not rolled back: the recipe stays in the table, the counter and the list.
    EXPECT_EQ(window->store().recipeCount, 1);
    EXPECT_EQ(counter(), QStringLiteral("[0001/0001]"));
    EXPECT_EQ(nameList(), sortedNames({u"Kept"_qs}));
}

TEST_F(EditingTest, RegisterIsRefusedWhenTheTableIsFull) {
    openWith(1000);
    pick("mnuRC");
    typeRecipe(QStringLiteral("One too many"));
    ageDatabase();
    const QDateTime before = databaseTime();
    pick("mnuRR");
    // The refusal comes instead of the yes-or-no question, not after it. It has the same title but
    // only an OK button and an exclamation icon.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt,
              QStringLiteral("登録できるお料理は1000品までです。これ以上は登録できません。"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("データ登録の確認"));
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(window->store().recipeCount, 1000);
    // No recipe is current, as clearing left it, and the typed text stays in the boxes, so a
    // refused register loses nothing of the input.
    EXPECT_EQ(window->store().currentIndex, 0);
    EXPECT_EQ(box(ScreenBox::Name), QStringLiteral("One too many"));
    EXPECT_EQ(nameList().size(), 1000);
    EXPECT_EQ(databaseTime(), before);
}

}  // namespace
}  // namespace brodelia::test

// The boxes hand back exactly what was set into them, whatever the characters:
// what a stored record holds survives a display and an update untouched. Text
// the user types into a multi-line box comes back with CR LF line breaks.

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

class BoxTextTest : public MainWindowTest {};

TEST_F(BoxTextTest, EveryBoxGivesBackTheTextAsSet) {
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"plain", u"鶏肉と大根"_qs},
        {"empty", QString()},
        {"CR LF", u"卵\r\n牛乳\r\n"_qs},
        {"lone LF", u"卵\n牛乳"_qs},
        {"lone CR", u"卵\r牛乳"_qs},
        {"LF CR and CR CR LF", u"a\n\rb\r\r\nc"_qs},
        {"no-break space", u"大さじ\u00A01"_qs},
        {"line separator", u"卵\u2028牛乳"_qs},
        {"paragraph separator", u"卵\u2029牛乳"_qs},
        {"bytes kept as lone surrogates",
         u"a"_qs + QChar(0xDC80) + u"b"_qs + QChar(0xDC81) + QChar(0xDCFF)},
        {"trailing padding", u"Recipe     "_qs},
        {"tab", u"a\tb"_qs},
    };
    open();
    for (int i = 0; i < kScreenBoxCount; ++i) {
        for (const Case& c : cases) {
            type(ScreenBox(i), c.text);
            EXPECT_EQ(box(ScreenBox(i)), c.text) << "box " << i << ", " << c.name;
        }
    }
}

// An update stores every box: a long field that nobody touched goes back to the
// file with its lone CR and LF, and its bytes that are no code page 932, as they
// were.
TEST_F(BoxTextTest, AnUpdateWithoutEditingKeepsLoneLineBreaksAndForeignBytes) {
    const QString foreign = u"焼く"_qs + QChar(0xDC80) + QChar(0xDCFF) + u"\r\n"_qs;
    WriteDatabase(u"brodelia.dat"_qs, {{.name = u"卵焼き"_qs,
                                        .ingredients = u"卵\n砂糖\r塩"_qs,
                                        .method = foreign,
                                        .memo = u"\n"_qs}});
    open();
    type(ScreenBox::Genre, u"和食"_qs);
    pick("mnuRN");
    const auto stored = ReadDatabase(u"brodelia.dat"_qs);
    EXPECT_EQ(stored->table.readField(1, RecipeField::Genre),
              Padded(u"和食"_qs, RecipeField::Genre));
    EXPECT_EQ(stored->table.readField(1, RecipeField::Ingredients),
              Padded(u"卵\n砂糖\r塩"_qs, RecipeField::Ingredients));
    EXPECT_EQ(stored->table.readField(1, RecipeField::Method),
              Padded(foreign, RecipeField::Method));
    EXPECT_EQ(stored->table.readField(1, RecipeField::Memo), Padded(u"\n"_qs, RecipeField::Memo));
}

// A long box on a tab page that is not shown takes its text when its page is
// shown, without the field's padding, and meanwhile gives back the text last
// set; what the user types once it is shown stays when another page is picked.
TEST_F(BoxTextTest, ABoxOnAPageNotShownTakesItsTextWhenItsPageIsShown) {
    WriteDatabase(u"brodelia.dat"_qs, {{.name = u"卵焼き"_qs, .ingredients = u"卵\r\n砂糖"_qs},
                                       {.name = u"肉じゃが"_qs, .ingredients = u"肉"_qs}});
    open();
    auto* tabs = find<QTabWidget>("SSTab1");
    auto* ingredients = find<QPlainTextEdit>("txtZairyou");
    ASSERT_FALSE(ingredients->isVisible());
    clickNext();
    const QString shown = Padded(u"肉"_qs, RecipeField::Ingredients);
    EXPECT_EQ(box(ScreenBox::Ingredients), shown);

    tabs->setCurrentWidget(ingredients->parentWidget());
    ASSERT_TRUE(ingredients->isVisible());
    EXPECT_EQ(ingredients->toPlainText(), u"肉"_qs);
    ingredients->moveCursor(QTextCursor::End);
    QTest::keyClicks(ingredients, u"onion"_qs);
    tabs->setCurrentIndex(tabs->indexOf(find<QPlainTextEdit>("txtMemo")->parentWidget()));
    EXPECT_FALSE(ingredients->isVisible());
    EXPECT_EQ(box(ScreenBox::Ingredients), u"肉onion"_qs);

    clickPrevious();
    EXPECT_EQ(box(ScreenBox::Ingredients), Padded(u"卵\r\n砂糖"_qs, RecipeField::Ingredients));
    tabs->setCurrentWidget(ingredients->parentWidget());
    EXPECT_EQ(ingredients->document()->blockCount(), 2);
    EXPECT_EQ(ingredients->toPlainText(), u"卵\n砂糖"_qs);
}

// Typing into a long box: the characters stand as typed, no-break spaces
// included, and both Enter and Shift+Enter give CR LF.
TEST_F(BoxTextTest, TextTypedIntoALongBoxComesBackWithCrLf) {
    open();
    type(ScreenBox::Memo, u"大さじ\u00A01"_qs);
    auto* memo = find<QPlainTextEdit>("txtMemo");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"b"_qs);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, u"c"_qs);
    EXPECT_EQ(box(ScreenBox::Memo), u"大さじ\u00A01\r\nb\r\nc"_qs);
    // Once edited, a lone LF set before comes back as the line break it shows.
    type(ScreenBox::Memo, u"a\nb"_qs);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, u"c"_qs);
    EXPECT_EQ(box(ScreenBox::Memo), u"a\r\nbc"_qs);
}

}  // namespace
}  // namespace brodelia::test

// What a box takes is what is stored: number boxes turn full-width digits,
// signs and points into half-width ones as they arrive, typed or pasted; a box
// shows a stored field without its padding and takes no more than the field
// holds; an untouched field is stored again byte for byte.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "casename.h"
#include "mainwinfixture.h"
#include "recordlayout.h"
#include "store/databasefile.h"

namespace brodelia::test {
namespace {

// The bytes a field of record `record` (1 on) holds in a database file.
QByteArray FieldBytes(const QByteArray& file, int record, RecipeField field) {
    const FieldPlace place = FilePlace(field);
    return file.mid(kCountBytes + (record - 1) * kRecordBytes + place.offset, place.size);
}

// Types each character as a key of its own, as a keyboard layout that has it
// delivers it (QTest spells out ASCII keys only).
void TypeKeys(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// Puts the text on the clipboard and pastes it with Ctrl+V at the box's end.
void Paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

class FieldTextTest : public MainWindowTest {
protected:
    QLineEdit* line(const char* name) const { return find<QLineEdit>(name); }
    // 登録 with the screen as it stands; the file's bytes afterwards.
    QByteArray registered() {
        pick("mnuRR");
        return dir.read(u"brodelia.dat"_qs);
    }
};

struct NumberCase {
    const char* box;
    const char* name;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

const NumberCase kNumberBoxes[] = {
    {"txtCookMain(2)", "calories"},
    {"txtCookMain(3)", "salt"},
    {"txtCookMain(4)", "units"},
    {"txtCookMain(5)", "calories_lowest"},
    {"txtCookMain(6)", "calories_highest"},
    {"txtCookMain(7)", "salt_lowest"},
    {"txtCookMain(8)", "salt_highest"},
    {"txtCookMain(9)", "units_lowest"},
    {"txtCookMain(10)", "units_highest"},
};

class NumberBoxTest : public FieldTextTest, public ::testing::WithParamInterface<NumberCase> {};

// Pasted, typed, and both into a box holding text already: the box shows
// half-width characters only.
TEST_P(NumberBoxTest, FullWidthDigitsSignsAndPointsArriveHalfWidth) {
    open();
    QLineEdit* box = line(GetParam().box);
    box->setFocus(Qt::MouseFocusReason);
    Paste(box, u"３２０"_qs);
    EXPECT_EQ(box->text(), u"320"_qs);
    box->clear();
    TypeKeys(box, u"－１．５"_qs);
    EXPECT_EQ(box->text(), u"-1.5"_qs);
    box->clear();
    TypeKeys(box, u"＋"_qs);
    Paste(box, u"２．"_qs);
    TypeKeys(box, u"７"_qs);
    EXPECT_EQ(box->text(), u"+2.7"_qs);
}

INSTANTIATE_TEST_SUITE_P(EachNumberBox, NumberBoxTest, ::testing::ValuesIn(kNumberBoxes),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The three stored number fields keep what was shown: four half-width bytes,
// not two full-width digits.
TEST_F(FieldTextTest, PastedAndTypedFullWidthNumbersAreStoredAsShown) {
    open();
    type(ScreenBox::Name, u"Curry"_qs);
    Paste(line("txtCookMain(2)"), u"３２０"_qs);
    TypeKeys(line("txtCookMain(3)"), u"２．５"_qs);
    Paste(line("txtCookMain(4)"), u"４．０"_qs);
    const QByteArray file = registered();
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Calories), QByteArray("320 "));
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Salt), QByteArray("2.5 "));
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::ExchangeUnits), QByteArray("4.0 "));
}

// A shown field is shown from its start, the cursor before its first
// character, and ends where its text ends: what is typed after End is
// stored, and a copy of the whole box holds no padding.
TEST_F(FieldTextTest, AShownFieldEndsWhereItsTextEnds) {
    WriteDatabase(
        u"brodelia.dat"_qs,
        {{.name = u"麻婆豆腐"_qs, .genre = u"中華"_qs, .ingredients = u"豆腐\r\n挽肉"_qs}});
    open();
    QLineEdit* name = line("txtCookMain(0)");
    EXPECT_EQ(name->text(), u"麻婆豆腐"_qs);
    EXPECT_EQ(line("txtCookMain(1)")->text(), u"中華"_qs);
    EXPECT_EQ(name->cursorPosition(), 0);
    EXPECT_EQ(line("txtCookMain(1)")->cursorPosition(), 0);
    name->selectAll();
    name->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), u"麻婆豆腐"_qs);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(name, Qt::Key_End);
    TypeKeys(name, u"(辛口)"_qs);
    pick("mnuRN");
    const auto stored = ReadDatabase(u"brodelia.dat"_qs);
    EXPECT_EQ(stored->table.readField(1, RecipeField::Name),
              Padded(u"麻婆豆腐(辛口)"_qs, RecipeField::Name));
    EXPECT_EQ(stored->table.readField(1, RecipeField::Ingredients),
              Padded(u"豆腐\r\n挽肉"_qs, RecipeField::Ingredients));
}

// Each field's box takes what fits in the field's bytes and no more, typed
// or pasted; a full-width character takes two bytes, a line break two.
TEST_F(FieldTextTest, ABoxTakesNoMoreThanItsFieldHolds) {
    open();
    QLineEdit* name = line("txtCookMain(0)");
    TypeKeys(name, QString(25, u'あ'));
    EXPECT_EQ(name->text(), QString(20, u'あ'));
    name->clear();
    TypeKeys(name, QString(39, u'a'));
    TypeKeys(name, u"あb"_qs);
    EXPECT_EQ(name->text(), QString(39, u'a') + u'b');
    // What the input method commits is held to the width as well.
    name->clear();
    TypeKeys(name, QString(37, u'a'));
    QInputMethodEvent commit;
    commit.setCommitString(u"あいう"_qs);
    QApplication::sendEvent(name, &commit);
    EXPECT_EQ(name->text(), QString(37, u'a') + u'あ');
    name->clear();
    TypeKeys(name, QString(39, u'a'));
    QTest::keyClicks(name, u"b"_qs);
    QLineEdit* genre = line("txtCookMain(1)");
    Paste(genre, u"イタリア料理とフランス料理"_qs);
    EXPECT_EQ(genre->text(), u"イタリア料理とフラン"_qs);
    QLineEdit* calories = line("txtCookMain(2)");
    Paste(calories, u"12345"_qs);
    EXPECT_EQ(calories->text(), u"1234"_qs);
    // Typing in the middle of a full box inserts nothing.
    QTest::keyClick(calories, Qt::Key_Home);
    TypeKeys(calories, u"9"_qs);
    EXPECT_EQ(calories->text(), u"1234"_qs);

    auto* memo = find<QPlainTextEdit>("txtMemo");
    find<QTabWidget>("SSTab1")->setCurrentWidget(memo->parentWidget());
    memo->setFocus(Qt::MouseFocusReason);
    TypeKeys(memo, QString(98, u'メ'));
    QTest::keyClick(memo, Qt::Key_Return);
    TypeKeys(memo, u"xyz"_qs);
    EXPECT_EQ(box(ScreenBox::Memo), QString(98, u'メ') + u"\r\nxy"_qs);
    Paste(memo, u"more"_qs);
    EXPECT_EQ(box(ScreenBox::Memo), QString(98, u'メ') + u"\r\nxy"_qs);
    // A range bound or keyword is stored nowhere: it takes any length.
    QLineEdit* keyword = line("txtZaikey(0)");
    keyword->setFocus(Qt::MouseFocusReason);
    TypeKeys(keyword, QString(60, u'き'));
    EXPECT_EQ(keyword->text(), QString(60, u'き'));

    const QByteArray file = registered();
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Name), QByteArray(39, 'a') + 'b');
    EXPECT_EQ(FieldBytes(file, 1, RecipeField::Calories), QByteArray("1234"));
}

// Every database file of the fuzzer's seeds and finds that loads (the
// others are set aside unread): each
// recipe shown (no box shows a trailing space) and updated untouched gives the
// file's records byte for byte, bytes that are not code page 932 included.
struct ReplayFile {
    QString path;
};

void PrintTo(const ReplayFile& file, std::ostream* out) {
    *out << QFileInfo(file.path).fileName().toStdString();
}

std::vector<ReplayFile> LoadableFiles() {
    std::vector<ReplayFile> files;
    for (const char* folder : {BRODELIA_SEED_CORPUS, BRODELIA_FOUND_INPUTS}) {
        for (const QFileInfo& info : QDir(QString::fromUtf8(folder)).entryInfoList(QDir::Files)) {
            if (brodelia::ReadDatabase(info.filePath(), RecipeStore()).decoded())
                files.push_back({info.filePath()});
        }
    }
    return files;
}

class UntouchedRoundTrip : public FieldTextTest,
                           public ::testing::WithParamInterface<ReplayFile> {};

TEST_P(UntouchedRoundTrip, UpdatingEveryShownRecipeKeepsItsBytes) {
    QFile source(GetParam().path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    dir.write(u"brodelia.dat"_qs, original);
    open();
    ASSERT_TRUE(messages.shown().empty());
    const int count = int(window->store().recipeCount);
    // The units rule ran on the first recipe as the window opened: the walk
    // starts with the next one and comes round to the first shown anew.
    clickNext();
    for (int step = 0; step < count; ++step) {
        SCOPED_TRACE(window->store().currentIndex);
        for (QLineEdit* shown : window->findChildren<QLineEdit*>()) {
            EXPECT_FALSE(shown->text().endsWith(u' ')) << shown->objectName().toStdString();
        }
        pick("mnuRN");
        clickNext();
    }
    const QByteArray saved = dir.read(u"brodelia.dat"_qs);
    EXPECT_EQ(saved.left(kCountBytes), original.left(kCountBytes));
    for (int p = 1; p <= count; ++p) {
        for (const RecipeField field : kAllFields) {
            EXPECT_EQ(FieldBytes(saved, p, field).toHex(' '),
                      FieldBytes(original, p, field).toHex(' '))
                << "record " << p << " field " << int(field);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndFinds, UntouchedRoundTrip, ::testing::ValuesIn(LoadableFiles()),
                         [](const auto& caseInfo) {
                             return CaseName(
                                 QFileInfo(caseInfo.param.path).fileName().toStdString());
                         });

}  // namespace
}  // namespace brodelia::test

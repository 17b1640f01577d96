/*
 * Pins the two lookups behind the calculator's keyboard: typed text to a key kind with an index,
 * and Alt plus a letter to a transfer number. The second test also feeds the access letters to the
 * first lookup, so that a letter cannot both press a transfer button and act as a calculator key.
 */
#include "calc/calckeymap.h"

#include <gtest/gtest.h>

#include "qstringprinter.h"

namespace brodelia {
namespace {

using Kind = CalcKey::Kind;

struct KeyCase {
    QString typed;
    CalcKey key;
};

TEST(CalcKeyMapTest, TypedCharactersMapOntoTheKeys) {
    // Kind and index are both compared, so rows without an index, such as the one for "%", pin its
    // default as well. The last rows show that just one character maps: "12" and empty text give a
    // default key.
    const std::vector<KeyCase> cases = {
        {u"/"_qs, {Kind::Operator, 0}},
        {u"+"_qs, {Kind::Operator, 1}},
        {u"X"_qs, {Kind::Operator, 2}},
        {u"x"_qs, {Kind::Operator, 2}},
        {u"*"_qs, {Kind::Operator, 2}},
        {u"-"_qs, {Kind::Operator, 3}},
        {u"="_qs, {Kind::Operator, 4}},
        {QString(QChar(13)), {Kind::Operator, 4}},
        {u"0"_qs, {Kind::Digit, 0}},
        {u"7"_qs, {Kind::Digit, 7}},
        {u"9"_qs, {Kind::Digit, 9}},
        {u"."_qs, {Kind::Point}},
        {u"%"_qs, {Kind::Percent}},
        {QString(QChar(27)), {Kind::ClearEntry}},
        {u"C"_qs, {Kind::ClearAll}},
        {u"c"_qs, {}},
        {u","_qs, {}},
        {u" "_qs, {}},
        {QString(QChar(8)), {}},
        {QString(QChar(9)), {}},
        {u"１"_qs, {}},  // a full-width digit from an input method
        {u"＋"_qs, {}},
        {u"12"_qs, {}},
        {u""_qs, {}},
    };
    for (const KeyCase& c : cases) {
        const CalcKey key = MapTypedCharacter(c.typed);
        EXPECT_EQ(key.kind, c.key.kind) << c.typed.toStdString();
        EXPECT_EQ(key.index, c.key.index) << c.typed.toStdString();
    }
}

// The access letters type none of the mapped characters, in either case.
TEST(CalcKeyMapTest, AccessLettersAreNoMappedCharacters) {
    struct Case {
        Qt::Key key;
        int transfer;
        const char* letters;
    };
    const Case cases[] = {
        {Qt::Key_N, 0, "Nn"}, {Qt::Key_E, 1, "Ee"}, {Qt::Key_T, 2, "Tt"}, {Qt::Key_O, 3, "Oo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(TransferAccessKey(c.key, Qt::AltModifier), c.transfer) << c.letters;
        // The keypad flag is disregarded, while Shift, Ctrl or a missing Alt turns the access key
        // off.
        EXPECT_EQ(TransferAccessKey(c.key, Qt::AltModifier | Qt::KeypadModifier), c.transfer);
        EXPECT_EQ(TransferAccessKey(c.key, Qt::NoModifier), -1) << c.letters;
        EXPECT_EQ(TransferAccessKey(c.key, Qt::AltModifier | Qt::ShiftModifier), -1) << c.letters;
        EXPECT_EQ(TransferAccessKey(c.key, Qt::ControlModifier), -1) << c.letters;
        for (const char letter : {c.letters[0], c.letters[1]}) {
            EXPECT_EQ(MapTypedCharacter(QString(QChar::fromLatin1(letter))).kind, Kind::None)
                << letter;
        }
    }
    // X and C are calculator keys when typed, and Alt does not make transfers of them.
    EXPECT_EQ(TransferAccessKey(Qt::Key_X, Qt::AltModifier), -1);
    EXPECT_EQ(TransferAccessKey(Qt::Key_C, Qt::AltModifier), -1);
}

}  // namespace
}  // namespace brodelia

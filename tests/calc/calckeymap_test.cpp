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
    const std::vector<KeyCase> cases = {
        {"/", {Kind::Operator, 0}},
        {"+", {Kind::Operator, 1}},
        {"X", {Kind::Operator, 2}},
        {"x", {Kind::Operator, 2}},
        {"*", {Kind::Operator, 2}},
        {"-", {Kind::Operator, 3}},
        {"=", {Kind::Operator, 4}},
        {QString(QChar(13)), {Kind::Operator, 4}},
        {"0", {Kind::Digit, 0}},
        {"7", {Kind::Digit, 7}},
        {"9", {Kind::Digit, 9}},
        {".", {Kind::Point}},
        {"%", {Kind::Percent}},
        {QString(QChar(27)), {Kind::ClearEntry}},
        {"C", {Kind::ClearAll}},
        {"c", {}},
        {",", {}},
        {" ", {}},
        {QString(QChar(8)), {}},
        {QString(QChar(9)), {}},
        {"１", {}},  // a full-width digit from an input method
        {"＋", {}},
        {"12", {}},
        {"", {}},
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
        EXPECT_EQ(TransferAccessKey(c.key, Qt::AltModifier | Qt::KeypadModifier), c.transfer);
        EXPECT_EQ(TransferAccessKey(c.key, Qt::NoModifier), -1) << c.letters;
        EXPECT_EQ(TransferAccessKey(c.key, Qt::AltModifier | Qt::ShiftModifier), -1) << c.letters;
        EXPECT_EQ(TransferAccessKey(c.key, Qt::ControlModifier), -1) << c.letters;
        for (const char letter : {c.letters[0], c.letters[1]}) {
            EXPECT_EQ(MapTypedCharacter(QString(QChar(letter))).kind, Kind::None) << letter;
        }
    }
    EXPECT_EQ(TransferAccessKey(Qt::Key_X, Qt::AltModifier), -1);
    EXPECT_EQ(TransferAccessKey(Qt::Key_C, Qt::AltModifier), -1);
}

}  // namespace
}  // namespace brodelia

#include "calc/calckeymap.h"

#include <gtest/gtest.h>

#include "calcprinters.h"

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

}  // namespace
}  // namespace brodelia

#pragma once

#include <QString>
#include <Qt>

namespace brodelia {

// The calculator key that a typed character stands for.
struct CalcKey {
    enum class Kind { None, Operator, Digit, Point, Percent, ClearEntry, ClearAll };
    Kind kind = Kind::None;
    // The operator's index into CalcEngine::kOperatorCaptions, or the digit.
    int index = 0;

    bool operator==(const CalcKey& other) const = default;
};

// Maps the text a key press typed onto a calculator key. Comparisons are exact
// and case-sensitive: "*" and "x" stand for "X", Enter (CR) for "=", Esc for CE,
// capital "C" for C, "." for the decimal point whatever the locale's separator
// is. Anything else, a text of more than one character included, is no key.
CalcKey MapTypedCharacter(const QString& typed);

// The access keys of the buttons cmdCalc(0) to (3), whose captions show none:
// Alt+N 熱 量 (netsuryou), Alt+E 塩 分 (enbun), Alt+T 単 位 (tan'i), Alt+O OK.
// None of the letters is a mapped character. Returns the button's index, or -1
// for any other key.
int TransferAccessKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace brodelia

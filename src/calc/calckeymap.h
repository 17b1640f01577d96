#pragma once

#include <QString>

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

}  // namespace brodelia

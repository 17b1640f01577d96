#pragma once

#include <array>

namespace brodelia {

// The text boxes of the main window. The window maps each to its control by
// the control's design name (txtCookMain(0) to txtCookMain(10), txtZairyou,
// txtMake, txtMemo, txtZaikey(0) to txtZaikey(6)).
enum class ScreenBox {
    Name,             // dish name
    Genre,            // genre
    Calories,         // calories
    Salt,             // salt
    Units,            // exchange units
    CaloriesLowest,   // the range frame's bounds
    CaloriesHighest,  //
    SaltLowest,       //
    SaltHighest,      //
    UnitsLowest,      //
    UnitsHighest,     //
    Ingredients,      // ingredients for four
    Method,           // method
    Memo,             // memo
    Keyword1,         // ingredient keywords 1 to 7
    Keyword2,
    Keyword3,
    Keyword4,
    Keyword5,
    Keyword6,
    Keyword7,
};

inline constexpr int kScreenBoxCount = 21;

// The six bounds of the range frame, lowest and highest of each value.
inline constexpr std::array<ScreenBox, 6> kRangeBoxes = {
    ScreenBox::CaloriesLowest, ScreenBox::CaloriesHighest, ScreenBox::SaltLowest,
    ScreenBox::SaltHighest,    ScreenBox::UnitsLowest,     ScreenBox::UnitsHighest,
};

// The seven ingredient keywords, first to last.
inline constexpr std::array<ScreenBox, 7> kKeywordBoxes = {
    ScreenBox::Keyword1, ScreenBox::Keyword2, ScreenBox::Keyword3, ScreenBox::Keyword4,
    ScreenBox::Keyword5, ScreenBox::Keyword6, ScreenBox::Keyword7,
};

}  // namespace brodelia

#pragma once

namespace brodelia {

// The text boxes of the main window, by their design names: txtCookMain(0) to
// txtCookMain(10), the three long boxes, and the seven ingredient keywords.
enum class ScreenBox {
    CookMain0,   // dish name
    CookMain1,   // genre
    CookMain2,   // calories
    CookMain3,   // salt
    CookMain4,   // exchange units
    CookMain5,   // calories, lowest
    CookMain6,   // calories, highest
    CookMain7,   // salt, lowest
    CookMain8,   // salt, highest
    CookMain9,   // exchange units, lowest
    CookMain10,  // exchange units, highest
    Zairyou,     // ingredients for four
    Make,        // method
    Memo,        // memo
    Zaikey0,     // ingredient keywords 1 to 7
    Zaikey1,
    Zaikey2,
    Zaikey3,
    Zaikey4,
    Zaikey5,
    Zaikey6,
};

inline constexpr int kScreenBoxCount = 21;

constexpr ScreenBox CookMainBox(int index) {
    return static_cast<ScreenBox>(static_cast<int>(ScreenBox::CookMain0) + index);
}

constexpr ScreenBox ZaikeyBox(int index) {
    return static_cast<ScreenBox>(static_cast<int>(ScreenBox::Zaikey0) + index);
}

}  // namespace brodelia

#include "cookmainlayout.h"

#include <array>

namespace brodelia {

namespace {

// A few caption panels (SSPanel3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 18), the keyword
// numbers and the two notes are a little wider or higher than the window was first
// drawn with: the fonts that stand in for the Windows fonts here are wider, and a
// caption must stand whole inside its bevel. None of them reaches a neighbour.

// The toolbar's height holds its twelve buttons, one below the other.
constexpr int kToolbarHeight = 5400;
// The lists take the height of one line of the window's font.
constexpr int kListHeight = 300;

constexpr std::array<TwipsPlace, 29> kClientArea = {{
    {"Line2", 0, 0, 8640, 15},
    {"Line1", 0, 10, 8640, 15},
    {"SSPanel1", 204, 180, 648, 300},
    {"txtCookMain(0)", 960, 120, 4812, 408},
    {"SSPanel2", 936, 624, 816, 300},
    {"txtCookMain(1)", 1800, 620, 2172, 300},
    {"SSPanel6", 4440, 612, 408, 264},
    {"txtCookMain(2)", 4860, 600, 420, 264},
    {"SSPanel17", 5316, 660, 420, 264},
    {"SSPanel7", 4440, 960, 408, 264},
    {"txtCookMain(3)", 4860, 960, 420, 264},
    {"SSPanel18", 5316, 984, 180, 264},
    {"SSPanel8", 4200, 1320, 612, 264},
    {"txtCookMain(4)", 4860, 1320, 420, 264},
    {"SSFrame2", 5880, 240, 2052, 1452},
    {"Image1", 900, 1020, 384, 384},
    {"pnlCount", 2832, 1080, 108, 276},
    {"pnlTime", 720, 1440, 1212, 300},
    {"SSdata(0)", 2390, 1440, 492, 252},
    {"SSdata(1)", 2890, 1440, 492, 252},
    {"vsbCookMain", 120, 720, 252, 972},
    {"Toolbar1", 8160, 360, 504, kToolbarHeight},
    {"SSTab1", 120, 1800, 7812, 3732},
    {"SSPanel3", 600, 5580, 1116, 372},
    {"cboNameSearch", 1800, 5640, 4092, kListHeight},
    {"SSPanel4", 744, 5964, 936, 372},
    {"cboSearchResalt", 1800, 6000, 4092, kListHeight},
    {"SSPanel5", 6216, 5724, 756, 264},
    {"pnlGaitou", 6360, 6000, 492, 252},
}};

constexpr int kRowTops[] = {360, 720, 1080};

constexpr std::array<TwipsPlace, 12> kRangeFrame = {{
    {"SSPanel9", 120, kRowTops[0], 408, 264},
    {"txtCookMain(5)", 600, kRowTops[0], 420, 264},
    {"SSPanel14", 1116, kRowTops[0], 204, 264},
    {"txtCookMain(6)", 1440, kRowTops[0], 420, 264},
    {"SSPanel10", 120, kRowTops[1], 408, 264},
    {"txtCookMain(7)", 600, kRowTops[1], 420, 264},
    {"SSPanel15", 1116, kRowTops[1], 204, 264},
    {"txtCookMain(8)", 1440, kRowTops[1], 420, 264},
    {"SSPanel11", 120, kRowTops[2], 408, 264},
    {"txtCookMain(9)", 600, kRowTops[2], 420, 264},
    {"SSPanel16", 1116, kRowTops[2], 204, 264},
    {"txtCookMain(10)", 1440, kRowTops[2], 420, 264},
}};

constexpr std::array<TwipsPlace, 2> kIngredientsPage = {{
    {"txtZairyou", 1560, 240, 5172, 2652},
    {"Label27", 204, 960, 1176, 1044},
}};

constexpr std::array<TwipsPlace, 1> kMethodPage = {{
    {"txtMake", 240, 240, 6492, 3132},
}};

constexpr std::array<TwipsPlace, 1> kMemoPage = {{
    {"txtMemo", 240, 240, 6492, 3132},
}};

// The seven keyword rows stand a little closer than first drawn, so the last
// box's lower edge stays clear of the tabs, which are drawn over the page's foot.
constexpr int kKeywordTops[] = {240, 696, 1152, 1608, 2064, 2520, 2976};
constexpr int kKeywordNumberLeft = 120;
constexpr int kKeywordNumberHeight = 276;

constexpr std::array<TwipsPlace, 15> kKeywordsPage = {{
    {"txtZaikey(0)", 360, kKeywordTops[0], 3012, 300},
    {"txtZaikey(1)", 360, kKeywordTops[1], 3012, 300},
    {"txtZaikey(2)", 360, kKeywordTops[2], 3012, 300},
    {"txtZaikey(3)", 360, kKeywordTops[3], 3012, 300},
    {"txtZaikey(4)", 360, kKeywordTops[4], 3012, 300},
    {"txtZaikey(5)", 360, kKeywordTops[5], 3012, 300},
    {"txtZaikey(6)", 360, kKeywordTops[6], 3012, 300},
    {"Label20", kKeywordNumberLeft, kKeywordTops[0], 228, kKeywordNumberHeight},
    {"Label21", kKeywordNumberLeft, kKeywordTops[1], 228, kKeywordNumberHeight},
    {"Label22", kKeywordNumberLeft, kKeywordTops[2], 228, kKeywordNumberHeight},
    {"Label23", kKeywordNumberLeft, kKeywordTops[3], 228, kKeywordNumberHeight},
    {"Label24", kKeywordNumberLeft, kKeywordTops[4], 228, kKeywordNumberHeight},
    {"Label25", kKeywordNumberLeft, kKeywordTops[5], 228, kKeywordNumberHeight},
    {"Label26", kKeywordNumberLeft, kKeywordTops[6], 228, kKeywordNumberHeight},
    {"Label1", 3840, 1200, 2772, 1002},
}};

}  // namespace

std::span<const TwipsPlace> ClientAreaPlaces() { return kClientArea; }
std::span<const TwipsPlace> RangeFramePlaces() { return kRangeFrame; }
std::span<const TwipsPlace> IngredientsPagePlaces() { return kIngredientsPage; }
std::span<const TwipsPlace> MethodPagePlaces() { return kMethodPage; }
std::span<const TwipsPlace> MemoPagePlaces() { return kMemoPage; }
std::span<const TwipsPlace> KeywordsPagePlaces() { return kKeywordsPage; }

}  // namespace brodelia

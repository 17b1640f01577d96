#pragma once

#include <span>

#include "commonui/twipslayout.h"

namespace brodelia {

// The main window's client area in twips, below the menu bar.
inline constexpr int kClientWidthTwips = 8676;
inline constexpr int kClientHeightTwips = 6360;

// Places and sizes of the main window's controls in twips, one table per
// container: the client area, the frame "熱量・塩分・単位/検索" (SSFrame2), and
// the four pages of the tab container SSTab1.
std::span<const TwipsPlace> ClientAreaPlaces();
std::span<const TwipsPlace> RangeFramePlaces();
std::span<const TwipsPlace> IngredientsPagePlaces();
std::span<const TwipsPlace> MethodPagePlaces();
std::span<const TwipsPlace> MemoPagePlaces();
std::span<const TwipsPlace> KeywordsPagePlaces();

}  // namespace brodelia

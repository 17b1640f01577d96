#pragma once

namespace brodelia {

// The left (or top) of a window centred on the screen, in twips, from the
// difference between the screen's and the window's outer size in twips: the
// difference is rounded to a whole number with halves going to the even one,
// then halved with the fraction cut toward zero (7 gives 3, -5 gives -2).
int CenteredOrigin(double differenceTwips);

// Twips per logical pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace brodelia

#pragma once

// The captions of the message boxes' buttons, as a Japanese desktop program
// shows them; "&" marks the letter that is underlined and presses the button.
namespace brodelia::messageboxtexts {

inline constexpr char16_t kOk[] = u"OK";
inline constexpr char16_t kYes[] = u"はい(&Y)";
inline constexpr char16_t kNo[] = u"いいえ(&N)";
inline constexpr char16_t kAbort[] = u"中止(&A)";
inline constexpr char16_t kRetry[] = u"再試行(&R)";
inline constexpr char16_t kIgnore[] = u"無視(&I)";

}  // namespace brodelia::messageboxtexts

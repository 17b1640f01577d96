#pragma once

namespace brodelia {

// Registers Debian's IPA fonts as substitutes for the Japanese Windows fonts the
// windows name ("ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"), and
// near equivalents for the Latin display fonts, so every caption is readable.
void RegisterFontSubstitutes();

}  // namespace brodelia

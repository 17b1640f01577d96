#pragma once

namespace brodelia {

// What the program sets on the application once it exists, before its first
// window: the design fonts' substitutes, Qt's own texts in Japanese, the style
// without Fusion's picture files, the design palette (or its high-contrast
// form, where the desktop asks for it) and the design's interface font. The program, its memory
// probe and its screenshots all start this way.
void PrepareApplication();

}  // namespace brodelia

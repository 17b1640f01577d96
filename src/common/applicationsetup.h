#pragma once

namespace brodelia {

// What the program sets on the application once it exists, before its first
// window: the design fonts' substitutes, Qt's own texts in Japanese, and the
// style without Fusion's picture files. The program, its memory probe and its
// screenshots all start this way.
void PrepareApplication();

}  // namespace brodelia

#pragma once

class QWidget;

namespace brodelia {

// Moves a window to the centre of its screen, keeping its size; the outer size
// (frame and title bar included) is what is centred.
void CenterOnScreen(QWidget& window);

// Centres the window once more when its outer frame becomes known. A window
// manager puts its frame round a window only after the window is shown, so a
// centring before that counts the client area alone and leaves the window off
// centre by half the title bar. Centres at once when the frame is known already;
// a window that never gets a frame keeps where it is.
void CenterOnScreenWhenFramed(QWidget& window);

}  // namespace brodelia

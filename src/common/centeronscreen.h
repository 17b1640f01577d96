#pragma once

class QWidget;

namespace brodelia {

// Moves a window to the centre of its screen, keeping its size; the outer size
// (frame and title bar included) is what is centred.
void CenterOnScreen(QWidget& window);

}  // namespace brodelia

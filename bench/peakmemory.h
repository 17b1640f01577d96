#pragma once

class QWidget;

namespace brodelia {

// Lets `window` paint once, then prints the peak resident memory of the whole
// process in KiB on standard output. Returns 0, or 3 when nothing was painted.
// The memory probes of the program and of the minimal window both end this
// way, so their figures are measured alike.
int PrintPeakAfterPaint(QWidget& window);

}  // namespace brodelia

#pragma once

#include <QTabWidget>

namespace brodelia {

// A tab container whose tabs all have one height in pixels, whatever their
// captions' font; their widths are the style's own. It does with a tab bar of
// its own what a style sheet rule would, without putting the pages and every
// control on them under a style sheet.
class FixedHeightTabWidget : public QTabWidget {
public:
    FixedHeightTabWidget(int tabHeight, QWidget* parent);
};

}  // namespace brodelia

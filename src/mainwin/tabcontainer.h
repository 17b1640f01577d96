#pragma once

#include <QTabWidget>

namespace brodelia {

// A tab container whose tabs are all of one fixed height, so the pages keep
// the room the design gives them whatever the font and the scale factor.
class TabContainer : public QTabWidget {
public:
    TabContainer(int tabHeight, QWidget* parent);
};

}  // namespace brodelia

#pragma once

#include <QTabWidget>

namespace brodelia {

// A tab container whose tabs are all of one fixed height, so the pages keep
// the room the design gives them whatever the font and the scale factor.
//
// It is the one owner of which page is shown: the highlighted tab and the page
// never disagree, whatever moves the focus. The page of the control that takes
// the focus is shown; a page hidden while a box on it holds the focus leaves
// the focus to the page change, which puts it onto the incoming page (without
// that, the window's tab chain would show yet another page in the middle of
// the change, and the bar would highlight that one over the page shown).
class TabContainer : public QTabWidget {
    Q_OBJECT

public:
    TabContainer(int tabHeight, QWidget* parent);

    // Shows the page `widget` stands on; nothing when it stands on none.
    void showPageOf(const QWidget& widget);

Q_SIGNALS:
    // The user clicked the tab of `page`, which is shown by then.
    void tabClicked(int page);

protected:
    bool focusNextPrevChild(bool next) override;
};

}  // namespace brodelia

#pragma once

#include <QString>
#include <array>
#include <bitset>

#include "common/screentext.h"
#include "positioncontrol.h"
#include "screenlist.h"

namespace brodelia {

// What the main window shows, as a plain value the commands work on: the 21
// box texts, the name list and the result list, the position counter, the hit
// count and the hidden position control. The window copies the boxes in from
// its widgets before a command and copies out what the command wrote.
class ScreenValue : public ScreenText {
public:
    ScreenList nameList;    // cboNameSearch
    ScreenList resultList;  // cboSearchResalt
    QString counter;        // pnlCount
    QString hitCount;       // pnlGaitou
    PositionControl position;

    QString boxText(ScreenBox box) const override;
    // The text a command puts into a box; the window shows it, cursor at the start.
    void setBoxText(ScreenBox box, const QString& text) override;

    // The text the user left in a box, as the window reads it: not a write.
    void takeBoxText(ScreenBox box, const QString& text);
    // True once after a command wrote into the box.
    bool takeWritten(ScreenBox box);

private:
    std::array<QString, kScreenBoxCount> m_boxes;
    std::bitset<kScreenBoxCount> m_written;
};

}  // namespace brodelia

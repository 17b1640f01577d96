#pragma once

#include <QString>
#include <array>
#include <memory>

#include "common/screenbox.h"
#include "longboxtext.h"

class QComboBox;
class QLineEdit;

namespace brodelia {

class ScreenList;
class ScreenValue;
struct CookMainForm;

// The main window's controls as the screen value stands for them: one map from
// each box to its widget, and the copies between the value and the widgets.
class ScreenWidgets {
public:
    explicit ScreenWidgets(CookMainForm& form);

    // Every text set into a box comes back from it as set; the multi-line boxes
    // give line breaks typed into them as CR LF.
    QString text(ScreenBox box) const;
    // A single-line box shows the start of its text, not the spaces that pad a
    // stored field.
    void setText(ScreenBox box, const QString& text);

    // Every text box drops what the input method was still composing in it,
    // and the input method forgets it too.
    void dropCompositions();

    // The 21 box texts as the user left them, into the value.
    void readInto(ScreenValue& screen) const;
    // What a command changed in the value, onto the widgets: the boxes it wrote,
    // the lists it emptied or added to, the counter, the hit count and the
    // position control.
    void show(ScreenValue& screen);

private:
    // A box is a single-line box or a multi-line one.
    struct BoxWidget {
        QLineEdit* line = nullptr;
        LongBoxText* longText = nullptr;
    };

    void showList(ScreenList& list, QComboBox& combo);

    CookMainForm& m_form;
    // txtZairyou, txtMake and txtMemo.
    std::array<std::unique_ptr<LongBoxText>, 3> m_longTexts;
    std::array<BoxWidget, kScreenBoxCount> m_boxes;
};

}  // namespace brodelia

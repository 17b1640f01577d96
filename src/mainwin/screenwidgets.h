#pragma once

#include <QString>
#include <array>
#include <memory>

#include "common/fieldfit.h"
#include "common/screenbox.h"
#include "lineboxtext.h"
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
    // give line breaks typed into them as CR LF. A box stored in a field takes
    // no more than the field holds, and the number boxes take full-width
    // digits, signs and points as half-width ones.
    QString text(ScreenBox box) const;
    // A box shows its text without the spaces that pad a stored field; a
    // single-line box shows the start of it.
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
        std::unique_ptr<LineBoxText> line;
        std::unique_ptr<LongBoxText> longText;
    };

    void showList(ScreenList& list, QComboBox& combo);

    CookMainForm& m_form;
    std::shared_ptr<FieldFit> m_fit = std::make_shared<FieldFit>();
    std::array<BoxWidget, kScreenBoxCount> m_boxes;
};

}  // namespace brodelia

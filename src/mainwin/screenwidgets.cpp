/*
 * Connects the main window's controls with the screen value in both directions. The constructor
 * registers each box under its ScreenBox number, and text and setText use that map to hide whether
 * a box has one line or several. readInto copies every box text into the value, while show writes
 * back only the boxes and lists the value reports as changed, then the panels and the scroll bar.
 */
#include "screenwidgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "cookmainform.h"
#include "fieldvalidator.h"
#include "numberbox.h"
#include "screen/recorddisplay.h"
#include "screen/screenvalue.h"

namespace brodelia {

ScreenWidgets::ScreenWidgets(CookMainForm& form) : m_form(form) {
    // Each box and the control of its design name.
    const auto line = [this](ScreenBox box, QLineEdit* control) {
        // The control's own type decides whether its validator works in number mode, so the calls
        // below need no flag for it.
        const bool numbers = dynamic_cast<NumberBox*>(control) != nullptr;
        // The control owns the validator as its Qt parent and may outlive this object, so the
        // validator is handed the shared pointer m_fit.
        control->setValidator(new FieldValidator(m_fit, StoredFieldWidth(box), numbers, control));
        m_boxes[std::size_t(box)].line = std::make_unique<LineBoxText>(*control);
    };
    const auto longBox = [this](ScreenBox box, QPlainTextEdit* control) {
        // The fit is passed by reference here; m_fit is declared before m_boxes and is therefore
        // destroyed after these wrappers.
        m_boxes[std::size_t(box)].longText =
            std::make_unique<LongBoxText>(*control, *m_fit, StoredFieldWidth(box));
    };
    // The registrations from here on have to fill all kScreenBoxCount entries, because text and
    // setText use longText whenever line is null.
    line(ScreenBox::Name, form.lineBoxes[0]);
    line(ScreenBox::Genre, form.lineBoxes[1]);
    line(ScreenBox::Calories, form.lineBoxes[2]);
    line(ScreenBox::Salt, form.lineBoxes[3]);
    line(ScreenBox::Units, form.lineBoxes[4]);
    line(ScreenBox::CaloriesLowest, form.lineBoxes[5]);
    line(ScreenBox::CaloriesHighest, form.lineBoxes[6]);
    line(ScreenBox::SaltLowest, form.lineBoxes[7]);
    line(ScreenBox::SaltHighest, form.lineBoxes[8]);
    line(ScreenBox::UnitsLowest, form.lineBoxes[9]);
    line(ScreenBox::UnitsHighest, form.lineBoxes[10]);
    longBox(ScreenBox::Ingredients, form.ingredientsBox);
    longBox(ScreenBox::Method, form.methodBox);
    longBox(ScreenBox::Memo, form.memoBox);
    for (std::size_t i = 0; i < kKeywordBoxes.size(); ++i)
        line(kKeywordBoxes[i], form.keywordBoxes[i]);
}

QString ScreenWidgets::text(ScreenBox box) const {
    const BoxWidget& widget = m_boxes[std::size_t(box)];
    if (widget.line) return widget.line->text();
    return widget.longText->text();
}

void ScreenWidgets::setText(ScreenBox box, const QString& text) {
    const BoxWidget& widget = m_boxes[std::size_t(box)];
    if (widget.line) {
        widget.line->setText(text);
    } else {
        widget.longText->setText(text);
    }
}

// An input-method event without preedit and commit ends a box's composition
// and leaves its text as it is.
void ScreenWidgets::dropCompositions() {
    QGuiApplication::inputMethod()->reset();
    QList<QWidget*> boxes = {m_form.ingredientsBox, m_form.methodBox, m_form.memoBox};
    for (QLineEdit* box : m_form.lineBoxes) boxes.append(box);
    for (QLineEdit* box : m_form.keywordBoxes) boxes.append(box);
    for (QWidget* box : boxes) {
        QInputMethodEvent end;
        QCoreApplication::sendEvent(box, &end);
    }
}

void ScreenWidgets::readInto(ScreenValue& screen) const {
    // Relies on the ScreenBox values running from 0 to kScreenBoxCount - 1, the same numbers that
    // index m_boxes.
    for (int i = 0; i < kScreenBoxCount; ++i) screen.takeBoxText(ScreenBox(i), text(ScreenBox(i)));
}

void ScreenWidgets::show(ScreenValue& screen) {
    for (int i = 0; i < kScreenBoxCount; ++i) {
        if (screen.takeWritten(ScreenBox(i))) setText(ScreenBox(i), screen.boxText(ScreenBox(i)));
    }
    showList(screen.nameList, *m_form.nameList);
    showList(screen.resultList, *m_form.resultList);
    if (m_form.counterPanel->text() != screen.counter) {
        m_form.counterPanel->setText(screen.counter);
        m_form.counterPanel->adjustSize();
    }
    if (m_form.hitCountPanel->text() != screen.hitCount)
        m_form.hitCountPanel->setText(screen.hitCount);
    // The scroll bar only mirrors the position: the value runs the change handler.
    const QSignalBlocker quiet(m_form.positionBar);
    // The range goes first because setValue clamps to the range in force: going from 0..1 to 1..5
    // with value 5, the other order would leave the bar at 1.
    m_form.positionBar->setRange(screen.position.lowest(), screen.position.highest());
    m_form.positionBar->setValue(screen.position.value());
}

// A sorted pick list shows no entry as picked after a change.
void ScreenWidgets::showList(ScreenList& list, QComboBox& combo) {
    // An unchanged list returns here and so keeps the entry the user has picked.
    if (!list.takeChanged()) return;
    combo.clear();
    combo.addItems(list.entries());
    // Filling an empty combo box makes its first entry current, so this has to follow addItems.
    combo.setCurrentIndex(-1);
}

}  // namespace brodelia

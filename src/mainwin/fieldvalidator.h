#pragma once

#include <QValidator>
#include <memory>

namespace brodelia {

class FieldFit;

// What a one-line box takes as it arrives, typed, pasted or dropped. A number
// box turns full-width digits, signs and points into their half-width forms,
// so the stored text is the one shown. A box stored in a field of the record
// takes no more than the field holds: what is inserted past the field's width
// in bytes is left out, the last characters first, so nothing is cut later
// when the recipe is stored.
class FieldValidator : public QValidator {
public:
    // `width` 0: the box is stored in no field (a range bound, a keyword).
    // The validator shares the measure: the box and it outlive the window's
    // other parts.
    FieldValidator(std::shared_ptr<FieldFit> fit, int width, bool numbers, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    std::shared_ptr<FieldFit> m_fit;
    int m_width;
    bool m_numbers;
};

}  // namespace brodelia

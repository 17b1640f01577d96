#include "fieldvalidator.h"

#include "common/fieldfit.h"
#include "common/halfwidthnumber.h"

namespace brodelia {

FieldValidator::FieldValidator(std::shared_ptr<FieldFit> fit, int width, bool numbers,
                               QObject* parent)
    : QValidator(parent), m_fit(std::move(fit)), m_width(width), m_numbers(numbers) {}

// The line edit asks with the whole new text and the cursor just after what
// was inserted; a text set by the program comes with the cursor at its end.
QValidator::State FieldValidator::validate(QString& input, int& pos) const {
    if (m_numbers) input = HalfWidthNumbers(input);
    if (m_width > 0) {
        const qsizetype kept = m_fit->keptOfInsertion(input, pos, pos, m_width);
        input.remove(kept, pos - kept);
        pos = int(kept);
    }
    return Acceptable;
}

}  // namespace brodelia

#pragma once

#include <QLineEdit>

namespace brodelia {

// A one-line box for calories, salt, units and their ranges. The input method
// is off in it, as in the number fields of any Japanese desktop program: keys
// arrive as the half-width digits they are, whatever mode the input method is
// in, and the user switches nothing to type a number.
class NumberBox : public QLineEdit {
public:
    explicit NumberBox(QWidget* parent);

    using QLineEdit::inputMethodQuery;
    // The input method asks this before it takes the keys; the answer is no.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
};

}  // namespace brodelia

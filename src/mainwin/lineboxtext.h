#pragma once

#include <QString>

class QLineEdit;

namespace brodelia {

// The text of a one-line box as the recipe and its commands see it. A text
// set into the box comes back exactly as it was set, the spaces that pad a
// stored field included, as long as nobody has edited the box since; the box
// shows it without that padding (and a number box with half-width digits), so
// the end of a shown name is where the user goes on typing, and copying it
// copies no spaces. Once edited, the box gives what it shows.
class LineBoxText {
public:
    explicit LineBoxText(QLineEdit& box);

    QString text() const;
    // The box shows the start of the text.
    void setText(const QString& text);

private:
    QLineEdit& m_box;
    // The text last set, and what the box made of it.
    QString m_set;
    QString m_shown;
};

}  // namespace brodelia

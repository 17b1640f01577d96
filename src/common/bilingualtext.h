#pragma once

#include <QString>
#include <QStringView>

namespace brodelia {

// A fixed text in the two languages the program speaks, for the side that
// picks one at run time (the command line by the locale).
struct BilingualText {
    QStringView english;
    QStringView japanese;
};

// A message made at run time in the two languages, such as why a file could
// not be read or written: the window shows the Japanese one, the command line
// the one of the locale.
struct BilingualMessage {
    QString english;
    QString japanese;

    static BilingualMessage of(const BilingualText& text) {
        return {text.english.toString(), text.japanese.toString()};
    }
    bool isEmpty() const { return english.isEmpty(); }
    bool operator==(const BilingualMessage&) const = default;
};

// A text about a number of things, "%1" the number: English has a form for one
// and one for every other number ("1 recipe", "2 recipes"); Japanese has no
// plural ("1件", "2件").
struct CountedText {
    QStringView one;
    QStringView many;
    QStringView japanese;
};

}  // namespace brodelia

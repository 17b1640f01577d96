#pragma once

#include <QStringView>

namespace brodelia {

// A fixed text in the two languages the program speaks, for the side that
// picks one at run time (the command line by the locale).
struct BilingualText {
    QStringView english;
    QStringView japanese;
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

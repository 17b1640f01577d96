#pragma once

#include <QString>

namespace brodelia {

// A message about one imported recipe in the two languages the program
// speaks: the command line's report is in English, the window's preview in
// Japanese.
struct ImportMessage {
    QString english;
    QString japanese;

    bool operator==(const ImportMessage&) const = default;
};

}  // namespace brodelia

#pragma once

#include <QString>

#include "common/bilingualtext.h"

namespace brodelia {

// A message about an import, or one recipe of it, in the two languages the
// program speaks: the window's preview is in Japanese, the command line's
// report in the locale's language.
struct ImportMessage {
    QString english;
    QString japanese;

    static ImportMessage of(const BilingualText& text) {
        return {text.english.toString(), text.japanese.toString()};
    }
    bool isEmpty() const { return english.isEmpty(); }
    bool operator==(const ImportMessage&) const = default;
};

}  // namespace brodelia

#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace brodelia::test {

// A list of texts in a table of test cases, written there as UTF-8 literals.
struct TextList : QStringList {
    TextList(std::initializer_list<const char*> texts) {
        for (const char* text : texts) append(QString::fromUtf8(text));
    }
};

}  // namespace brodelia::test

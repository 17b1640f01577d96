#include "language.h"

#include <QLocale>

namespace brodelia::cli {

namespace {

Language g_language = Language::System;

}  // namespace

void SetLanguage(Language language) { g_language = language; }

// Qt reads the locale's variables in the order the C library does: LC_ALL,
// then LC_MESSAGES, then LANG.
bool InJapanese() {
    if (g_language != Language::System) return g_language == Language::Japanese;
    return QLocale::system().language() == QLocale::Japanese;
}

QString Local(const BilingualText& text) {
    return (InJapanese() ? text.japanese : text.english).toString();
}

QString Local(const ImportMessage& message) {
    return InJapanese() ? message.japanese : message.english;
}

QString Local(const CountedText& text, qint64 count) {
    const QStringView form = InJapanese() ? text.japanese : count == 1 ? text.one : text.many;
    return form.toString().arg(count);
}

}  // namespace brodelia::cli

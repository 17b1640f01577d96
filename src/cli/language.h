#pragma once

#include <QString>

#include "common/bilingualtext.h"
#include "exchange/importmessage.h"

namespace brodelia::cli {

// The language of everything the command line prints: the system locale's
// (Japanese where LC_ALL, LC_MESSAGES or LANG names a Japanese locale, else
// English) unless one is asked for, as the manual page is written in each.
enum class Language { System, Japanese, English };
void SetLanguage(Language language);
bool InJapanese();

// A text in the command line's language.
QString Local(const BilingualText& text);
QString Local(const ImportMessage& message);
// A counted text with `count` put in for its "%1", in the form the number
// takes; the text's other places stay for QString::arg().
QString Local(const CountedText& text, qint64 count);

}  // namespace brodelia::cli

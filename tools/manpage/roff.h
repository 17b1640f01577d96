#pragma once

#include <QString>
#include <QStringList>

#include "usageparts.h"

namespace brodelia::manpage {

// Text as roff prints it: backslashes, hyphens and back quotes escaped, and a
// line that would start with a control character kept as text.
QString RoffText(const QString& text);

// A command line of the help with man-pages' fonts: what is typed as shown in
// bold, the words to replace (FILE, OUT, コマンド) in italics, brackets, bars
// and ellipses upright.
QString RoffSynopsis(const QString& synopsis);

// Lines of the help joined into one paragraph: with a space between them,
// but none between two lines of Japanese, which is written without spaces,
// nor beside Japanese punctuation.
QString JoinLines(const QStringList& lines);

// One entry as a tagged paragraph: the command line as its tag, the lines at
// the body's own indentation as paragraphs, the more deeply indented lines as a
// list of terms ("json   schema.org Recipe objects", each term in the fonts of
// a command line), a line indented deeper still going on with the term above it.
QString RoffEntry(const UsageEntry& entry);

}  // namespace brodelia::manpage

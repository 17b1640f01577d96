#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/importformat.h"

namespace brodelia::fuzz {

// Reads one input with the importer of `format` and checks what it gives on its own terms:
// either an error with a reason, a line within the input and no recipes, or
// recipes numbered 1, 2, ... whose lines lie within the input; appended to a
// table with room for one more recipe, at most one is added and the table
// stays within its 1000 positions, every field exactly its width. The content
// sniffing must take the input as well. Returns the first broken promise, or
// an empty text.
QString CheckImport(ExchangeFormat format, const QByteArray& bytes);

}  // namespace brodelia::fuzz

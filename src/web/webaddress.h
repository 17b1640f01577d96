#pragma once

#include <QStringView>

namespace brodelia {

// Whether an import's input names a web address rather than a file: it starts
// with a scheme (a letter, then letters, digits, "+", "-" or ".") and "://".
// Which schemes are fetched is the fetcher's to say.
bool IsWebAddress(QStringView input);

}  // namespace brodelia

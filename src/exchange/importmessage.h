#pragma once

#include "common/bilingualtext.h"

namespace brodelia {

// A message about an import, or one recipe of it, in the two languages the
// program speaks: the window's preview is in Japanese, the command line's
// report in the locale's language.
using ImportMessage = BilingualMessage;

}  // namespace brodelia

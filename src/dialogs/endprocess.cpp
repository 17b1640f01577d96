/*
 * Exits with status 0, skipping static destructors and atexit handlers.
 */
#include "endprocess.h"

#include <cstdlib>

namespace brodelia {

void EndProcessNow() { std::_Exit(0); }

}  // namespace brodelia

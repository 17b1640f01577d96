/*
 * Sets the largest request size served from fastbins to zero.
 */
#include "heaptuning.h"

#include <malloc.h>

namespace brodelia {

void TuneHeap() { mallopt(M_MXFAST, 0); }

}  // namespace brodelia

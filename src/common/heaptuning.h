#pragma once

namespace brodelia {

// Sets the C library's heap up for the program's work, before anything else
// runs: glibc's fastbins are turned off. A saved web page's document holds
// hundreds of thousands of small nodes; freed, they filled the fastbins, and
// the next large allocation walked them all to merge them (a 3 MB page took
// twice as long to import). The per-thread cache in front of the heap keeps
// the small allocations of the rest of the program fast.
void TuneHeap();

}  // namespace brodelia

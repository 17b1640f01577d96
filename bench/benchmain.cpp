// The benchmarks run on the heap the program sets up for itself.

#include <benchmark/benchmark.h>

#include "common/heaptuning.h"

int main(int argc, char** argv) {
    brodelia::TuneHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The entry point of tarrowmark_bench; each benchmark file only registers its cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();

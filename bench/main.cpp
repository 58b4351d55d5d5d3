/*
 * Runs the registered benchmarks once the heap is set up; an unrecognized argument ends it with
 * status 1.
 */
#include <benchmark/benchmark.h>

#include "engine/base/heap.h"

using namespace norvu;

int main(int argc, char** argv) {
  // As in the program itself.
  heap_prefer_huge_pages();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

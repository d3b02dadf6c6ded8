// The main of every benchmark program: the benchmarks the command line picks, then, in a program that drives
// windows, every window still standing destroyed while the toolkit is whole. A benchmark's set-up often keeps its
// windows in a function's static, which the process's exit handlers would destroy after the toolkit's own
// per-thread storage is gone, and the process would end by a crash after its figures. The heap keeps the
// program's policy, so the figures are those of the program's own heap.

#include <benchmark/benchmark.h>

#include "platform/core/HeapPolicy.h"

#ifdef VK_BENCH_WINDOWS
#include "platform/ui/Wnd.h"
#endif

int main(int argc, char** argv) {
  ApplyHeapPolicy();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
#ifdef VK_BENCH_WINDOWS
  DestroyAllWindows();
#endif
  benchmark::Shutdown();
  return 0;
}

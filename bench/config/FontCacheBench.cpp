// The font lookups every paint makes: a window's own cached reference, and the manager's cache by kind (a key
// text and a map lookup).

#include <benchmark/benchmark.h>

#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "platform/ui/WinApp.h"

namespace {

void Prepare() {
  EnsureApplicationInstance();
  CFontMgr2::SetTextFace("DejaVu Sans");
  CFontMgr2::SetDigitFace("DejaVu Sans Mono");
}

void BM_ManagerCacheHit(benchmark::State& state) {
  Prepare();
  CFontRef ref;
  CFontMgr2::GetFontRefByKind(kFontKindDigit, "", 16, &ref);
  for (auto _ : state) {
    CFontRef hit;
    benchmark::DoNotOptimize(CFontMgr2::GetFontRefByKind(kFontKindDigit, "", 16, &hit));
  }
}
BENCHMARK(BM_ManagerCacheHit);

void BM_WindowCacheHit(benchmark::State& state) {
  Prepare();
  CFontSize size;
  size.SetSize(16);
  size.GetCurFontRef(kFontKindText, FALSE);
  for (auto _ : state) benchmark::DoNotOptimize(size.GetCurFontRef(kFontKindText, FALSE));
}
BENCHMARK(BM_WindowCacheHit);

}  // namespace

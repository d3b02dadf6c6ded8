// A fixed page's partial update of 200 cells: the notification's pairs parsed, each record read and the one
// ordered cell-write script built (the page's own rendering not counted); it must stay under 1 ms. Beside it the
// anchor: the same records' bytes copied into one text of the script's length.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/CodePage.h"
#include "web/FixViewWnd.h"

namespace {

constexpr int kBenchCells = 200;
constexpr int kBenchRecordLength = 24;

std::string BenchPage() {
  std::string page;
  for (int i = 0; i < kBenchCells; ++i) {
    std::string record(kBenchRecordLength, '\0');
    const std::string text = FromUtf8("成交 " + std::to_string(1000 + i) + ".5", CodePage::Big5);
    std::memcpy(record.data(), text.data(), text.size());
    const std::uint16_t flag = static_cast<std::uint16_t>(i % 3);
    std::memcpy(record.data() + kBenchRecordLength - 2, &flag, sizeof flag);
    page += record;
  }
  return page;
}

std::string BenchPairs() {
  std::string pairs;
  for (int i = 0; i < kBenchCells; ++i) pairs += (i == 0 ? "" : ";") + std::to_string(i) + ",1";
  return pairs;
}

void BM_FixedPagePartialUpdate200(benchmark::State& state) {
  const std::string page = BenchPage();
  const std::string pairs = BenchPairs();
  auto read = [&page](int start, int count) {
    return page.substr(static_cast<size_t>(start) * kBenchRecordLength, static_cast<size_t>(count) * kBenchRecordLength);
  };
  size_t size = 0;
  for (auto _ : state) {
    const std::string script = CFixViewWnd::PartialUpdateScript(pairs, kBenchRecordLength, read);
    size = script.size();
    benchmark::DoNotOptimize(script.data());
  }
  state.counters["script_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_FixedPagePartialUpdate200)->Unit(benchmark::kMicrosecond);

// The anchor: the records copied, record by record, into a text as long as the script.
void BM_FixedPageCopyAnchor(benchmark::State& state) {
  const std::string page = BenchPage();
  const size_t length = CFixViewWnd::PartialUpdateScript(BenchPairs(), kBenchRecordLength, [&page](int start, int count) {
                          return page.substr(static_cast<size_t>(start) * kBenchRecordLength,
                                             static_cast<size_t>(count) * kBenchRecordLength);
                        }).size();
  for (auto _ : state) {
    std::string out;
    out.reserve(length);
    while (out.size() < length) out.append(page, 0, std::min(page.size(), length - out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("anchor: the records' bytes copied into one text of the script's length");
}
BENCHMARK(BM_FixedPageCopyAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace

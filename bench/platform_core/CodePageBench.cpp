// Code-page conversions sit on the broker's wire format and on every Big5 XML file read or written.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/CodePage.h"

namespace {

// A quote-like record of mixed ASCII and Traditional Chinese, repeated to the size asked.
std::string MixedText(size_t bytes) {
  const std::string row = "2330.TW|台積電|TSMC|1045.00|+15.00|成交量 35,210|";
  // Whole rows are appended, so no multi-byte character is split and the text may exceed the size
  // asked: a row is 55 bytes in UTF-8, so 64 gives 110 and 4096 gives 4125.
  std::string out;
  while (out.size() < bytes) out += row;
  return out;
}

void BM_Big5ToUtf8(benchmark::State& state) {
  // Converted before the timed loop, so only the way back is measured. The size argument applies
  // to the UTF-8 text; the six Chinese characters of a row take two bytes each in Big5 instead of
  // three, so 110 bytes become 98.
  std::string big5 = FromUtf8(MixedText(static_cast<size_t>(state.range(0))), CodePage::Big5);
  for (auto _ : state) benchmark::DoNotOptimize(ToUtf8(big5, CodePage::Big5));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * big5.size()));
}
BENCHMARK(BM_Big5ToUtf8)->Arg(64)->Arg(4096)->Arg(1 << 16);

void BM_Utf8ToBig5(benchmark::State& state) {
  std::string utf8 = MixedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FromUtf8(utf8, CodePage::Big5));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_Utf8ToBig5)->Arg(64)->Arg(4096)->Arg(1 << 16);

void BM_Utf8ToBig5WithUnmappable(benchmark::State& state) {
  // This simplified character has no Big5 code, so each pass handles exactly one unmappable
  // character, after all the mappable text.
  std::string utf8 = MixedText(static_cast<size_t>(state.range(0))) + "简";
  for (auto _ : state) benchmark::DoNotOptimize(FromUtf8(utf8, CodePage::Big5, Unmappable::XmlReference));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_Utf8ToBig5WithUnmappable)->Arg(4096);

void BM_CodePageByteLength(benchmark::State& state) {
  std::string utf8 = MixedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CodePageByteLength(utf8, CodePage::Big5));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_CodePageByteLength)->Arg(32)->Arg(4096);

void BM_CutToCodePageBytes(benchmark::State& state) {
  std::string utf8 = MixedText(4096);
  // The limit of 19 Big5 bytes falls inside the first row, right after "TSMC" (8 + 6 + 1 + 4),
  // however long the rest of the text is.
  for (auto _ : state) benchmark::DoNotOptimize(CutToCodePageBytes(utf8, CodePage::Big5, 19));
}
BENCHMARK(BM_CutToCodePageBytes);

}  // namespace

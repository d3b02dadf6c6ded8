// The blob text form sits on every read and write of the content stores (pages of the HTML data store, the
// page documents' working copies): both directions as the stores run them, over page-like text and over bytes
// of every value (the worst case for escapes).

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "util/CppSQLite3Blob.h"

namespace {

std::string Content(bool binary, size_t bytes) {
  std::string out;
  if (binary) {
    std::mt19937 random(11);
    out.resize(bytes);
    for (char& c : out) c = static_cast<char>(random());
    return out;
  }
  const std::string row = "<Pane Rect=\"0,0,500,300\" Mode=\"3\" SyncID=\"2\" PaneName='報價' ToolDataCommand=\"[2330.TW]1:1\"/>\n";
  while (out.size() < bytes) out += row;
  out.resize(bytes);
  return out;
}

void BM_BlobEncode(benchmark::State& state) {
  const std::string content = Content(state.range(0) != 0, static_cast<size_t>(state.range(1)));
  for (auto _ : state) {
    CppSQLite3Blob blob;
    blob.SetBinary(content.data(), static_cast<int>(content.size()));
    benchmark::DoNotOptimize(blob.GetEncoded().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_BlobEncode)->ArgNames({"binary", "bytes"})->ArgsProduct({{0, 1}, {4096, 1 << 16, 1 << 20}});

void BM_BlobDecode(benchmark::State& state) {
  const std::string content = Content(state.range(0) != 0, static_cast<size_t>(state.range(1)));
  CppSQLite3Blob source;
  source.SetBinary(content.data(), static_cast<int>(content.size()));
  const std::string text(source.GetEncoded());
  for (auto _ : state) {
    CppSQLite3Blob blob;
    blob.SetEncoded(text);
    benchmark::DoNotOptimize(blob.GetBinary());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_BlobDecode)->ArgNames({"binary", "bytes"})->ArgsProduct({{0, 1}, {4096, 1 << 16, 1 << 20}});

}  // namespace

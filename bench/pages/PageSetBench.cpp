// Parsing and serialising a page set of 20 pages of 8 panes each, one of 2,000 and one of 8,000 pages: what
// opening and saving a page document costs in the page model (the check sum included), and that the cost grows
// in step with the number of pages. The parse is timed beside pugixml's own parse of the same bytes, in the same
// run, and the share of it that the check sum takes is measured on the same bytes; the save stands beside the
// set saved into one tree and printed, the way its text was made before. Both count the page faults of a run
// (faults, outside the time taken) and what as many faults on fresh memory cost alone (fault_ms): a set too
// large for the allocator to keep between runs is mapped afresh by every run, a cost a small set never pays.
// Each step's time a page stands beside the open's (parse, load and the frees of the set, the element sets and
// the document), so the step that grows faster than the set shows itself.
// What a loaded page holds on the heap (blocks from operator new and bytes the allocator gave out, counted on
// one more load outside the time taken) stands beside the open's time: a set far larger than the caches costs
// what its load writes into memory no longer in them, so the fewer bytes a page holds the more linear the open.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"
#include "pages/document/kvDoc.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/QuoteModeData.h"

namespace {

// The blocks operator new gave out less those it took back, counted only while a count is asked for.
bool g_countBlocks = false;
long g_liveBlocks = 0;

void* CountedNew(std::size_t size) {
  if (g_countBlocks) ++g_liveBlocks;
  return std::malloc(size == 0 ? 1 : size);
}

// Not inlined into the delete expressions of this file, where the compiler would take the free for a mismatch.
[[gnu::noinline]] void CountedDelete(void* block) {
  if (block == nullptr) return;
  if (g_countBlocks) --g_liveBlocks;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  void* block = CountedNew(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void operator delete(void* block) noexcept { CountedDelete(block); }
void operator delete[](void* block) noexcept { CountedDelete(block); }
void operator delete(void* block, std::size_t) noexcept { CountedDelete(block); }
void operator delete[](void* block, std::size_t) noexcept { CountedDelete(block); }

namespace {

using BenchClock = std::chrono::steady_clock;

constexpr int kPanesPerPage = 8;
// The sizes of page set the benches take, in pages.
constexpr int kSmallSet = 20;
constexpr int kMiddleSet = 2000;
constexpr int kLargeSet = 8000;

double SecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The texts a user's page set carries: page names and font faces, in the language its users write.
struct Language {
  const char* pageName;
  const char* textFace;
};
// The second argument of the benches: plain ASCII, Traditional Chinese (all of it in Big5), and Simplified
// Chinese names and faces of which some characters Big5 lacks (they enter the check sum as XML references).
constexpr Language kLanguages[] = {
    {"Page ", "Text"},
    {"台股看盤 ", "新細明體"},
    {"沪深行情 ", "微软雅黑"},
};

std::unique_ptr<CModeData> MakeMode(int i, const Language& language) {
  std::unique_ptr<CModeData> data;
  switch (i % 3) {
    case 0:
      data = std::make_unique<CAdvModeData>();
      break;
    case 1:
      data = std::make_unique<CBarModeData>();
      break;
    default:
      data = std::make_unique<CQuoteModeData>();
  }
  data->SetInit(1);
  data->SetFontSize(16);
  data->SetTextFontFace(language.textFace);
  data->SetDigitFontFace("Arial");
  return data;
}

std::unique_ptr<CMultiPageData> BuildSet(int pages, const Language& language) {
  auto set = std::make_unique<CMultiPageData>();
  for (int p = 0; p < pages; ++p) {
    auto page = std::make_unique<CPageData>();
    page->SetSize(CSize(1000, 1000));
    page->SetName(language.pageName + std::to_string(p));
    for (int f = 0; f < kPanesPerPage; ++f) {
      auto pane = std::make_unique<CPaneData>();
      pane->SetRect(CRect(f * 125, 0, f * 125 + 125, 1000));
      std::unique_ptr<CModeData> mode = MakeMode(f, language);
      int modeNo = mode->GetModeNo();
      pane->SetModeNo(modeNo);
      pane->AddModeData(std::move(mode), modeNo);
      pane->SetToolDataCommand("[2330.TW]1,2,3|4,5,6");
      page->InsertFrame(std::move(pane));
    }
    set->InsertPage(-1, std::move(page));
  }
  return set;
}

// The set's text as a tree of the whole set gives it, printed indented: the bytes the open takes, and (timed
// beside the program's save) how a page file's text was made before it was printed a page at a time.
std::string TreeText(CMultiPageData& set) {
  auto doc = std::make_unique<pugi::xml_document>();
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc->append_child("Page"), true);
  if (!set.Save(root.get())) return std::string();
  std::ostringstream out;
  doc->document_element().print(out, "\t", pugi::format_default);
  return out.str();
}

// A counter of microseconds a page, averaged over the iterations.
benchmark::Counter PerPage(const benchmark::State& state, double seconds) {
  return benchmark::Counter(seconds * 1e6 / static_cast<double>(state.range(0)), benchmark::Counter::kAvgIterations);
}

const Language& LanguageOf(const benchmark::State& state) { return kLanguages[state.range(1)]; }

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The time (ms) that touching so many pages of memory just mapped takes: the cost of that many page faults alone.
double FreshPagesMs(long pages) {
  if (pages <= 0) return 0;
  const size_t pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t bytes = static_cast<size_t>(pages) * pageSize;
  const auto start = BenchClock::now();
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return 0;
  auto* bytesOf = static_cast<volatile char*>(memory);
  for (size_t at = 0; at < bytes; at += pageSize) bytesOf[at] = 1;
  munmap(memory, bytes);
  return SecondsSince(start) * 1e3;
}

// The page faults of a run and what as many cost alone.
void ReportFaults(benchmark::State& state, long faults) {
  state.counters["faults"] = static_cast<double>(faults);
  state.counters["fault_ms"] = FreshPagesMs(faults);
}

// The panes of the set the text opens to, or -1 when it does not open.
int LoadedPaneCount(const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return -1;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CMultiPageData set;
  return set.LoadFromRoot(root.get(), FALSE) ? set.CountPaneData() : -1;
}

// Saving a page set as the program writes a page file: its text with the declaration, a page at a time. The
// text saved is checked to open to every pane, outside the time taken.
void BM_SerialisePageSet(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  std::unique_ptr<CMultiPageData> set = BuildSet(pages, LanguageOf(state));
  std::string text;
  long faults = 0;
  for (auto _ : state) {
    // Counted outside the time taken.
    const long faultsBefore = MinorFaults();
    const auto start = BenchClock::now();
    const BOOL saved = CkvDoc::WritePageSetText(*set, text);
    benchmark::DoNotOptimize(text);
    state.SetIterationTime(SecondsSince(start));
    faults += MinorFaults() - faultsBefore;
    if (!saved) state.SkipWithError("the page set does not save");
  }
  if (LoadedPaneCount(text) != pages * kPanesPerPage) state.SkipWithError("the saved text does not open every pane");
  state.counters["text_bytes_page"] = static_cast<double>(text.size()) / pages;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ReportFaults(state, state.iterations() > 0 ? faults / static_cast<long>(state.iterations()) : 0);
}
BENCHMARK(BM_SerialisePageSet)
    ->ArgsProduct({{kSmallSet, kMiddleSet, kLargeSet}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same set saved into one tree of the whole set and printed (as the open's bytes are made, indented): how a
// page file's text was made before it was printed a page at a time, beside the program's save in the same run.
void BM_SerialisePageSetAsTree(benchmark::State& state) {
  std::unique_ptr<CMultiPageData> set = BuildSet(static_cast<int>(state.range(0)), LanguageOf(state));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = TreeText(*set);
    if (text.empty()) state.SkipWithError("the page set does not save");
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerialisePageSetAsTree)
    ->ArgsProduct({{kSmallSet, kMiddleSet, kLargeSet}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// What one open of the text leaves on the heap a page, once the document it was read from is freed: the blocks
// and bytes the loaded set holds.
struct HeapOfSet {
  double blocks = 0;
  double bytes = 0;
};

HeapOfSet HeapOfLoadedSet(const std::string& text, int pages) {
  auto doc = std::make_unique<pugi::xml_document>();
  if (!doc->load_buffer(text.data(), text.size())) return {};
  const size_t bytesBefore = mallinfo2().uordblks;
  g_liveBlocks = 0;
  g_countBlocks = true;
  auto set = std::make_unique<CMultiPageData>();
  {
    AttrSetPtr root = CXmlAttrSet::CreatePtr(doc->document_element(), false);
    if (!set->LoadFromRoot(root.get(), FALSE)) set.reset();
  }
  g_countBlocks = false;
  const double bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(bytesBefore);
  if (!set) return {};
  return {static_cast<double>(g_liveBlocks) / pages, bytes / pages};
}

// Opening a page set from its bytes (pugixml's parse, then the page model's load with its check sum) against
// pugixml's parse alone (the anchor), the two alternated in every iteration with the one that goes first
// changing each time. The check sum the load verifies (the element's XML text summed in its Big5 form as it
// is written out) is timed apart on another parse of the same bytes, outside the benchmark's time, to give its
// share of the load. The benchmark's time is the page set's, which ends with the loaded set freed; the anchor's
// and the check sum's are counters, and so is the share of the time the freeing of the loaded set takes. The
// document is held apart from the sets over it, so each of the frees is timed alone. Opening a set walks no
// pane after the load, so the timed open walks none either; that the load gives every page and pane built is
// checked on one more load, outside the time taken.
void BM_ParsePageSet(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  std::unique_ptr<CMultiPageData> built = BuildSet(pages, LanguageOf(state));
  const std::string text = TreeText(*built);
  if (text.empty()) {
    state.SkipWithError("the page set does not save");
    return;
  }
  if (LoadedPaneCount(text) != pages * kPanesPerPage) {
    state.SkipWithError("the page set does not load every pane it holds");
    return;
  }
  double subjectSeconds = 0;
  double anchorSeconds = 0;
  double sumSeconds = 0;
  double freeSeconds = 0;
  double parseSeconds = 0, loadSeconds = 0, setsFreeSeconds = 0, docFreeSeconds = 0;
  bool anchorFirst = false;
  long faults = 0;
  for (auto _ : state) {
    auto anchor = [&] {
      const auto start = BenchClock::now();
      {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size())) state.SkipWithError("pugixml parse failed");
        benchmark::DoNotOptimize(doc.first_child());
      }
      anchorSeconds += SecondsSince(start);
    };
    if (anchorFirst) anchor();
    // Counted outside the time taken.
    const long faultsBefore = MinorFaults();
    const auto start = BenchClock::now();
    {
      auto doc = std::make_unique<pugi::xml_document>();
      doc->load_buffer(text.data(), text.size());
      parseSeconds += SecondsSince(start);
      const auto loadStart = BenchClock::now();
      AttrSetPtr root = CXmlAttrSet::CreatePtr(doc->document_element(), false);
      auto set = std::make_unique<CMultiPageData>();
      if (!set->LoadFromRoot(root.get(), FALSE)) state.SkipWithError("the page set does not load");
      benchmark::DoNotOptimize(set.get());
      loadSeconds += SecondsSince(loadStart);
      // Freed first, as a set declared last would be.
      const auto freeStart = BenchClock::now();
      set.reset();
      freeSeconds += SecondsSince(freeStart);
      const auto setsStart = BenchClock::now();
      root.reset();
      setsFreeSeconds += SecondsSince(setsStart);
      const auto docStart = BenchClock::now();
      doc.reset();
      docFreeSeconds += SecondsSince(docStart);
    }
    const double seconds = SecondsSince(start);
    faults += MinorFaults() - faultsBefore;
    if (!anchorFirst) anchor();
    anchorFirst = !anchorFirst;
    subjectSeconds += seconds;
    state.SetIterationTime(seconds);

    {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size());
      AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
      const auto sumStart = BenchClock::now();
      benchmark::DoNotOptimize(CMultiPageData::CheckSumOfElement(*root));
      sumSeconds += SecondsSince(sumStart);
    }
  }
  state.counters["pugixml_ms"] = benchmark::Counter(anchorSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["checksum_ms"] = benchmark::Counter(sumSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["checksum_share"] = subjectSeconds > 0 ? sumSeconds / subjectSeconds : 0;
  state.counters["free_share"] = subjectSeconds > 0 ? freeSeconds / subjectSeconds : 0;
  state.counters["parse_us_page"] = PerPage(state, parseSeconds);
  state.counters["load_us_page"] = PerPage(state, loadSeconds);
  state.counters["free_us_page"] = PerPage(state, freeSeconds);
  state.counters["sets_free_us_page"] = PerPage(state, setsFreeSeconds);
  state.counters["doc_free_us_page"] = PerPage(state, docFreeSeconds);
  const HeapOfSet heap = HeapOfLoadedSet(text, pages);
  state.counters["heap_blocks_page"] = heap.blocks;
  state.counters["heap_bytes_page"] = heap.bytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  ReportFaults(state, state.iterations() > 0 ? faults / static_cast<long>(state.iterations()) : 0);
}
BENCHMARK(BM_ParsePageSet)
    ->ArgsProduct({{kSmallSet, kMiddleSet, kLargeSet}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

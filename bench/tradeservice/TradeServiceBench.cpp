// Hot paths of the trade-service plug-in: turning a large answer into the result document (each against
// pugixml's own parse of the same bytes, in the same run).

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "platform/core/StrFormat.h"
#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/futures/TfxQueryAll.h"
#include "plugins/tradeservice/futures/TfxQueryTrade.h"
#include "plugins/tradeservice/hk/HKQueryHisOrder.h"
#include "plugins/tradeservice/stock/QueryAll.h"
#include "plugins/tradeservice/tests/LargeAnswers.h"

namespace {
using BenchClock = std::chrono::steady_clock;

double SecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Page faults this thread took so far: memory the C library got afresh from the system is faulted in page by page
// at its first touch, which an answer's many rows pay for at every parse unless the memory is kept.
long ThreadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Times parse(item) against pugixml's own parse of the same bytes, the two alternated in every iteration (the
// one that goes first changes each time, so neither always finds the caches warm). Both include freeing what
// they built; copying the answer into the request record is not timed. The benchmark's time is the subject's;
// the anchor's time per iteration, the ratio and both sides' page faults per iteration are counters. Returns the
// subject's whole time in seconds.
template <typename Parse>
double TimeAgainstPugixml(benchmark::State& state, const std::string& answer, Parse&& parse) {
  double subjectSeconds = 0;
  double anchorSeconds = 0;
  long subjectFaults = 0;
  long anchorFaults = 0;
  bool anchorFirst = false;
  for (auto _ : state) {
    CReqItem item;
    item.answer = answer;
    auto anchor = [&] {
      const long faults = ThreadPageFaults();
      const auto start = BenchClock::now();
      {
        pugi::xml_document doc;
        if (!doc.load_buffer(answer.data(), answer.size(), pugi::parse_default, pugi::encoding_utf8)) {
          state.SkipWithError("pugixml parse failed");
        }
        benchmark::DoNotOptimize(doc.first_child());
      }
      anchorSeconds += SecondsSince(start);
      anchorFaults += ThreadPageFaults() - faults;
    };
    if (anchorFirst) anchor();
    const long faults = ThreadPageFaults();
    const auto start = BenchClock::now();
    if (!parse(item)) state.SkipWithError("parse failed");
    const double seconds = SecondsSince(start);
    subjectFaults += ThreadPageFaults() - faults;
    if (!anchorFirst) anchor();
    anchorFirst = !anchorFirst;
    subjectSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["pugixml_ms"] = benchmark::Counter(anchorSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["faults"] = benchmark::Counter(static_cast<double>(subjectFaults), benchmark::Counter::kAvgIterations);
  state.counters["pugixml_faults"] =
      benchmark::Counter(static_cast<double>(anchorFaults), benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
  return subjectSeconds;
}

// A request of the page parses the answer into the result document (and typed rows when withTyped), and the
// document is taken in its Big5 wire form, as the request flow hands it to the caller.
template <typename Request>
bool ParseIntoDocument(CReqItem& item, bool withTyped, bool writeDocument) {
  Request request;
  CTarvFmt fmt;
  TSResultData data;
  if (withTyped) fmt.SetResultData(&data);
  if (!request.ProcessAnswer(&item, &fmt)) return false;
  if (writeDocument) {
    std::string doc = fmt.TakeBig5();
    benchmark::DoNotOptimize(doc.data());
  }
  benchmark::DoNotOptimize(data.rows.data());
  return true;
}

// Time per row of the answer, so answers of different sizes compare directly (a linear parse keeps it).
void CountPerRow(benchmark::State& state, double subjectSeconds, int rows) {
  const double parsedRows = static_cast<double>(rows) * static_cast<double>(state.iterations());
  state.counters["us_per_row"] = parsedRows > 0 ? subjectSeconds * 1e6 / parsedRows : 0;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
}

// About 10 MB of order-history rows.
std::string LargeAnswer() { return large_answers::Answer(large_answers::HistoryRow, 10u * 1024 * 1024); }

void BM_ParseLargeResult(benchmark::State& state) {
  const std::string answer = LargeAnswer();
  TimeAgainstPugixml(state, answer,
                     [](CReqItem& item) { return ParseIntoDocument<CHKQueryHisOrder>(item, false, true); });
}
BENCHMARK(BM_ParseLargeResult)->UseManualTime()->Unit(benchmark::kMillisecond);

// The day's securities orders of a busy account: each order with three actions, into rows and typed entries.
std::string LargeOrderQuery(int orders) {
  return large_answers::Answer(large_answers::OrderRow, static_cast<size_t>(-1), orders);
}

void BM_ParseOrderQuery(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  const std::string answer = LargeOrderQuery(orders);
  const double seconds = TimeAgainstPugixml(
      state, answer, [](CReqItem& item) { return ParseIntoDocument<CXMLParser_QueryAll>(item, true, true); });
  CountPerRow(state, seconds, orders);
}
BENCHMARK(BM_ParseOrderQuery)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The day's futures orders of a busy account, each with a new-order event and two fills, as the order query and
// as the combined trade query (typed entries only) read them.
std::string LargeFutureOrders(int orders, bool typedOnly) {
  std::string text = typedOnly ? "<Result ServerTime='20240102 093000'><Data Type='0'>"
                               : "<Result ServerTime='20240102 093000'><Data>";
  for (int i = 0; i < orders; ++i) {
    text += StrFormat("<Row TDate='20240102' AID='A001' OID='F%06d' OrderNo='f%05d' ProductType='0' "
                      "CommID='TXF%02d' CommName='TXF' BS='B' PriceType='L' Price='%d' Offset='0' Qoriginal='5' "
                      "Qcurrent='5' Qmatched='3' StateMsg='partly' Source='W' AvgPrice='17000' Code='000000' "
                      "CreateTime='20240102 093015123' Cond='ROD' State='20' IsPreOrder='N' "
                      "UpdateTime='20240102 093100' CanCancel='Y' CanModify='Y' ConfirmTime='20240102 093016' "
                      "Session='0'><Detail>",
                      i, i % 100000, i % 12, 17000 + i % 50);
    for (int a = 0; a < 3; ++a) {
      text += StrFormat("<Subrow Action='%d' CreateTime='20240102 0930%02d' Qcurrent='5' PriceMatch='17000' "
                        "QtyMatch='%d' MatchTime='0930%02d' ConfirmTime='20240102 093020' Session='0' />",
                        a == 0 ? 0 : 9, a, a == 0 ? 0 : a, a);
    }
    text += "</Detail></Row>";
  }
  return text + "</Data></Result>";
}

// As the caller of these pages asks them: typed rows only, the document left unwritten.
template <typename Request>
void ParseFutureOrders(benchmark::State& state, bool typedOnly) {
  const int orders = static_cast<int>(state.range(0));
  const std::string answer = LargeFutureOrders(orders, typedOnly);
  const double seconds =
      TimeAgainstPugixml(state, answer, [](CReqItem& item) { return ParseIntoDocument<Request>(item, true, false); });
  CountPerRow(state, seconds, orders);
}
void BM_ParseFutureOrderQuery(benchmark::State& state) { ParseFutureOrders<CXMLParser_TfxQueryAll>(state, false); }
void BM_ParseFutureTradeQuery(benchmark::State& state) { ParseFutureOrders<CXMLParser_TfxQueryTrade>(state, true); }
BENCHMARK(BM_ParseFutureOrderQuery)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFutureTradeQuery)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

// The stock data's hot paths: one quote notification relayed by the stock manager to 100 registered panes, and
// a burst of quotes for every symbol of a 2,000-symbol list reaching its quote table (list look-up, key update,
// cell-by-cell row update).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/QuoteDataBuf.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/WinApp.h"

namespace {

// A pane that, like the real ones, asks whether the notification concerns its symbol.
class PaneWnd : public CWnd {
 public:
  explicit PaneWnd(std::string symbol) : symbol_(std::move(symbol)) {}
  long long hits = 0;

 protected:
  // Windows calls this synchronously for each message the pane receives. lParam is read as a C
  // string only once the message and the kHqsQuote code have matched, since the && stops before
  // the cast value is used for other codes.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY) {
      if (wParam == kHqsQuote && symbol_ == reinterpret_cast<const char*>(lParam)) ++hits;
      // The notification is answered with 1 whether or not the symbol matched, and never reaches
      // the base class.
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::string symbol_;
};

void BM_RelayToHundredWindows(benchmark::State& state) {
  EnsureApplicationInstance();
  CStockMgr mgr;
  mgr.Create(nullptr, kStockMgrCtrlId);
  mgr.Init();
  std::vector<std::unique_ptr<PaneWnd>> panes;
  for (int i = 0; i < 100; ++i) {
    // Symbols run from 0000.TW to 0099.TW, so exactly one pane matches the 0042.TW sent below
    // while the other 99 pay for a failed comparison.
    panes.push_back(std::make_unique<PaneWnd>(StrFormat("%04d.TW", i)));
    panes.back()->CreateHidden("BenchPane");
    mgr.AddNotifyWnd(panes.back()->GetSafeHwnd());
  }
  const HWND hwnd = mgr.GetSafeHwnd();
  const char* symbol = "0042.TW";
  // SendMessage returns only after the window procedure has finished, so the symbol pointer need
  // only stay valid for the call.
  for (auto _ : state)
    benchmark::DoNotOptimize(::SendMessage(hwnd, WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(symbol)));
  state.SetItemsProcessed(state.iterations() * 100);
  // Fini runs while the panes still exist; being declared after mgr, they are destroyed before it.
  mgr.Fini();
}
BENCHMARK(BM_RelayToHundredWindows);

void BM_ListUpdateFromBurst(benchmark::State& state) {
  constexpr int kSymbols = 2000;
  // The store is shared through static calls, so it is emptied here and again at the end to keep
  // symbols from leaking between benchmarks.
  CQuoteStore::Clear();
  std::vector<std::string> ids;
  std::string joined;
  for (int i = 0; i < kSymbols; ++i) {
    ids.push_back(StrFormat("%04d.TW", 1000 + i));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, ids.back(), ids.back().substr(0, 4), "Name"),
                           CStockAttr(ids.back(), 1, 1));
    CQuoteStore::SetField(ids.back(), kFieldQuoteTime, 1700000000);
    CQuoteStore::SetField(ids.back(), kFieldLast, 10000, "100.00");
    // The comma goes in front of every id but the first, giving 1000.TW,1001.TW and so on up to
    // 2999.TW.
    joined += (joined.empty() ? "" : ",") + ids.back();
  }
  CStockList list;
  CListID id(kListSymbols, joined);
  int retry = 0;
  CKVSymbolListMgr lists;
  list.Load(nullptr, &lists, &id, retry, 0);
  list.RebuildTable();
  list.RequestQuotes(nullptr, TRUE);
  std::vector<int> rowKeys(kSymbols);
  for (int i = 0; i < kSymbols; ++i) rowKeys[i] = i;
  CStockkeyPoolMgr pool;
  CQuoteDataBuf buf;
  const std::vector<int> fields = {1, 2, 6, 47, 48, 49, 50, 52, 53};
  buf.LoadRows(pool, ids, fields, rowKeys);
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    // Writing the new prices is kept off the clock.
    state.PauseTiming();
    // The number and its text stay in step and change on each pass: tick 250 gives 10250 and
    // "102.50".
    for (int i = 0; i < kSymbols; ++i)
      CQuoteStore::SetField(ids[i], kFieldLast, 10000 + tick, StrFormat("%d.%02d", 100 + tick / 100, tick % 100));
    state.ResumeTiming();
    for (int i = 0; i < kSymbols; ++i) {
      const int answer = list.CheckNotify(kHqsQuote, reinterpret_cast<LPARAM>(ids[i].c_str()), nullptr, nullptr);
      // The entry is carried above the low 16 bits: an answer of 327680 means entry 5.
      const int entry = answer >> 16;
      CStockKey* key = list.GetStockKey(entry);
      // The key takes in the new quote before the row update is handed it.
      key->UpdateQuote();
      benchmark::DoNotOptimize(buf.UpdateField(key, nullptr, nullptr, {}, entry, nullptr, FALSE, 0));
    }
  }
  state.SetItemsProcessed(state.iterations() * kSymbols);
  CQuoteStore::Clear();
}
BENCHMARK(BM_ListUpdateFromBurst)->Unit(benchmark::kMillisecond);

}  // namespace

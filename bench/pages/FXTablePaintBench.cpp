// The cross-rate page's paint on a quote: a table of 20 currencies in its module window, one currency's quote
// taken and the row and column it invalidated painted as the window system paints them next. Beside it, the
// anchor of the same run: the whole table painted once (ratio_to_anchor: the share of a full paint one quote
// costs; a quote repaints one row and one column of 21, so it stays well below 1).

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolRecord.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/FXTableViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/testing/PaintNow.h"

namespace {

constexpr int kFXPaintCurrencies = 20;
constexpr int kFXPaintMapId = 6100;
constexpr int kFXPaintWidth = 1600;
constexpr int kFXPaintHeight = 800;

std::string FXPaintSymbol(int i) { return StrFormat("C%02dUSD.TW", i); }

void SetFXPaintMid(const std::string& id, double mid) {
  for (int field : {kFieldBid, kFieldAsk})
    CQuoteStore::SetField(id, field, static_cast<int>(std::lround(mid * 10000)), StrFormat("%.4f", mid));
}

struct FXPaintWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  CkvDoc doc;
  std::unique_ptr<CkvView> view;
  CFXTableWnd* table = nullptr;
  std::vector<CRect> invalidated;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kFXPaintWidth, kFXPaintHeight)) || !CFontMgr2::Init()) return false;
    REGISTER_RUNTIME_CLASS(CFXTableViewWnd);
    for (int i = 0; i < kFXPaintCurrencies; ++i) {
      const std::string id = FXPaintSymbol(i);
      CStockAttr attr(id, 1, 17);
      attr.SetDecimalPt(4);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), id.substr(0, 3)), attr);
      CQuoteStore::SetField(id, kFieldName, 0, id.substr(0, 3));
      SetFXPaintMid(id, 0.5 + i * 7.3);
    }
    CFXTableWnd::SetMapSource([](int id, std::vector<std::string>& ids, std::vector<std::string>& flags) -> BOOL {
      if (id != kFXPaintMapId) return FALSE;
      for (int i = 0; i < kFXPaintCurrencies; ++i) {
        ids.push_back(FXPaintSymbol(i));
        flags.push_back(i % 3 == 0 ? "f" : "t");
      }
      return TRUE;
    });
    if (!doc.OnOpenDocument("module://6?6100")) return false;
    view = std::make_unique<CkvView>();
    if (!view->Create(&doc, CRect(0, 0, kFXPaintWidth, kFXPaintHeight), &main, 2)) return false;
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    auto* module = dynamic_cast<CFXTableViewWnd*>(view->GetContentWnd());
    if (module == nullptr) return false;
    table = &module->GetTable();
    if (table->GetBuffer().GetColumnCount() != kFXPaintCurrencies + 1) return false;
    CWnd::SetInvalidateObserver([this](HWND hwnd, const CRect& rect) {
      if (table != nullptr && hwnd == table->GetSafeHwnd()) invalidated.push_back(rect);
    });
    return true;
  }
};

FXPaintWorld& World() {
  static FXPaintWorld* world = [] {
    auto* made = new FXPaintWorld();
    if (!made->Make()) made->table = nullptr;
    return made;
  }();
  return *world;
}

// One quote of the next currency, its invalidated row and column painted; the whole table painted as the
// anchor in the same loop.
void BM_FXTableQuotePaintOfTwentyCurrencies(benchmark::State& state) {
  FXPaintWorld& w = World();
  if (w.table == nullptr) {
    state.SkipWithError("the cross-rate table of 20 currencies could not be made");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double quoteNs = 0;
  double fullNs = 0;
  double rects = 0;
  std::int64_t quotes = 0;
  for (auto _ : state) {
    const int i = static_cast<int>(quotes % kFXPaintCurrencies);
    const std::string id = FXPaintSymbol(i);
    SetFXPaintMid(id, 0.5 + i * 7.3 + (quotes % 7 + 1) * 0.0003);
    w.invalidated.clear();
    const Clock::time_point start = Clock::now();
    w.table->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
    for (const CRect& rect : w.invalidated) PaintNow(w.table, &rect);
    const Clock::time_point middle = Clock::now();
    PaintNow(w.table, nullptr);
    const Clock::time_point end = Clock::now();
    rects += static_cast<double>(w.invalidated.size());
    quoteNs += std::chrono::duration<double, std::nano>(middle - start).count();
    fullNs += std::chrono::duration<double, std::nano>(end - middle).count();
    ++quotes;
  }
  state.counters["quote_paint_us"] = quotes > 0 ? quoteNs / quotes / 1000 : 0;
  state.counters["anchor_full_paint_us"] = quotes > 0 ? fullNs / quotes / 1000 : 0;
  state.counters["ratio_to_anchor"] = fullNs > 0 ? quoteNs / fullNs : 0;
  state.counters["rects_per_quote"] = quotes > 0 ? rects / quotes : 0;
}
BENCHMARK(BM_FXTableQuotePaintOfTwentyCurrencies)->Unit(benchmark::kMicrosecond);

}  // namespace

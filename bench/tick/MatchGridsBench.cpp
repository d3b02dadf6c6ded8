// The match grids' hot path: one notification's trades taken into the row circle of two fill grids and the rows
// they changed painted by the window system (ten trades, and one trade's one-row repaint), for grids painted over
// their parent as every window is and for grids that cover every pixel they repaint (as the match grids do), and
// the grids' own drawing of those rows alone, beside the anchor of one fill of both grids' surface; and the
// records of a 500-symbol list's trades made and put into the ring, beside the anchor of copying a trade's fields.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "controls/MatchGrid.h"
#include "data/MatchGridNotifyBuffer.h"
#include "data/StockList.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/OpaquePaint.h"
#include "platform/ui/Wait.h"
#include "tick/MatchGridCircle.h"

namespace {

constexpr int kFrameWidth = 1280, kFrameHeight = 900;
constexpr int kGrids = 2;
// Columns wide enough for their texts, as the match grids widen them.
constexpr int kGridWidth = 600, kGridHeight = 440;
// The second set of grids stands below the first.
constexpr int kSetTop = kGridHeight + 4;
constexpr int kTradesPerNotification = CMatchGridCircle::kShownPerNotification;
constexpr UINT kFirstGridId = 9032;
constexpr DWORD kFirstPaintWaitMs = 5000;
// The list whose trades the records are made of, and each symbol's trades of the day.
constexpr int kListSymbols = 500;
constexpr int kTradesPerSymbol = 40;
constexpr const char* kRecordListId = "MATCH500";
constexpr int kRecordsTarget = 100000;  // a second
constexpr int kRingCapacity = 100;
constexpr int kQueueLimit = 400;
const int kFields[] = {kFieldSymbolID, kFieldName, kTickFieldTime, kFieldLast, kFieldChange, kTickFieldVolume};

// Two fill grids over one circle of rows.
struct GridSet {
  std::vector<std::unique_ptr<CMatchGrid>> grids;
  CMatchGridCircle circle;
  int trades = 0;

  bool Make(CWnd& parent, int top, UINT firstId, bool opaque) {
    for (int i = 0; i < kGrids; ++i) {
      auto grid = std::make_unique<CMatchGrid>();
      const int x = i * (kGridWidth + 1);
      if (grid->Create(&parent, CRect(x, top, x + kGridWidth, top + kGridHeight), firstId + static_cast<UINT>(i)) != 0)
        return false;
      grid->SetDoubleBuffered(FALSE);
      if (opaque) SetPaintsEveryPixel(grid.get());
      for (int field : kFields) grid->AddColumn(std::to_string(field), kGridWidth / static_cast<int>(std::size(kFields)));
      grid->SetColumnFields(std::vector<int>(std::begin(kFields), std::end(kFields)));
      // The columns take their places as the match grids' widths give them (without, every cell is empty).
      grid->UpdateLayout();
      grid->SetGridIndex(i);
      grid->SetShowBuffer(&circle.GetRing());
      grids.push_back(std::move(grid));
    }
    if (!PumpMessagesUntil([this] { return grids.front()->GetVisibleRowCount(0) > 3; }, kFirstPaintWaitMs)) return false;
    circle.Rebuild(kGrids, grids.front()->GetVisibleRowCount(0), CMatchGridCircle::kRebuildRelayout,
                   grids.front()->GetSizedRowCount());
    for (auto& grid : grids) {
      grid->SetSlotTable(&circle.GetSlots());
      grid->UpdateWindow();
    }
    return true;
  }

  std::unique_ptr<MatchGridItem> Trade() {
    auto record = std::make_unique<MatchGridItem>();
    const int n = trades++;
    record->tradeIndex = n;
    record->symbolId = "2330.TW";
    record->fields = {{kFieldName, 0, "TSMC"},
                      {kTickFieldTime, 32400 + n, "09:00:00"},
                      {kFieldLast, 60000 + n % 50, std::to_string(600 + n % 50) + ".00"},
                      {kFieldChange, n % 7 - 3, std::to_string(n % 7 - 3) + ".00"},
                      {kTickFieldVolume, n % 30 + 1, std::to_string(n % 30 + 1)}};
    return record;
  }

  // Trades into the circle; the rows they changed.
  std::vector<CMatchGridCircle::Row> ShowTrades(int count) {
    std::vector<CMatchGridCircle::Row> repaint;
    for (int k = 0; k < count; ++k)
      for (const CMatchGridCircle::Row& row : circle.Show(Trade())) repaint.push_back(row);
    return repaint;
  }

  // What ZIVMatchGrids does for a notification: the trades into the circle, the changed rows repainted, and one
  // pass of the event loop in which the window system paints them.
  void Notification(int count) {
    const std::vector<CMatchGridCircle::Row> repaint = ShowTrades(count);
    for (auto& grid : grids) grid->UnmarkRow();
    for (const CMatchGridCircle::Row& row : repaint) grids[static_cast<size_t>(row.grid)]->InvalidateRow(row.row, TRUE);
    CMatchGridCircle::Row marked;
    if (circle.GetMarked(marked)) grids[static_cast<size_t>(marked.grid)]->MarkNewestRow(marked.row);
    PumpMessagesUntil([] { return true; }, 0);
  }
};

std::string SymbolOf(int i) { return "M" + std::to_string(10000 + i) + ".TW"; }

struct MatchGridsWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  // Painted over their parent, and covering every pixel they repaint.
  std::array<GridSet, 2> sets;
  CDC surfaceDC;
  CBitmap surface;
  CStockList* list = nullptr;
  bool ready = false;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kFrameWidth, kFrameHeight))) return false;
    if (!sets[0].Make(main, 0, kFirstGridId, false) || !sets[1].Make(main, kSetTop, kFirstGridId + kGrids, true))
      return false;
    if (!MakeList()) return false;
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kGrids * kGridWidth, kGridHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }

  // kListSymbols symbols of kTradesPerSymbol trades each in a user list, every key's trades taken.
  bool MakeList() {
    std::string joined;
    for (int i = 0; i < kListSymbols; ++i) {
      const std::string id = SymbolOf(i);
      CStockAttr attr(id, 1, 1);
      attr.SetDecimalPt(2);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), id), attr);
      CQuoteStore::SetField(id, kFieldReference, 1000 + i);
      for (int t = 0; t < kTradesPerSymbol; ++t) {
        QuoteFields tick;
        tick[kTickFieldTime].number = 32400 + t * 7;
        tick[kFieldLast].number = 1000 + i + t % 9 - 4;
        tick[kTickFieldVolume].number = t + 1;
        tick[kFieldTotalVolume].number = (t + 1) * (t + 2) / 2;
        tick[kTickFieldSide].number = t % 3;
        CQuoteStore::AddTick(id, CMatchStockBuffer::kTradeTickFrequency, tick);
      }
      joined += (joined.empty() ? "" : ",") + id;
    }
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    if (lists == nullptr || !lists->AddSymbolList(kRecordListId, kListUser, "Big", joined, 1)) return false;
    CListID id(kListUser, kRecordListId);
    if (!stockMgr.CreateStockList(&id, &list, 0) || list == nullptr || list->GetCount() != kListSymbols) return false;
    // The list's keys come with its quotes.
    if (!list->RequestQuotes(nullptr, TRUE)) return false;
    for (int entry = 0; entry < kListSymbols; ++entry) {
      CStockKey* key = list->GetStockKey(entry);
      if (key == nullptr) return false;
      key->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
      if (key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency) != kTradesPerSymbol) return false;
    }
    return true;
  }
};

MatchGridsWorld& World() {
  static MatchGridsWorld* world = [] {
    auto* made = new MatchGridsWorld();
    made->ready = made->Make();
    return made;
  }();
  return *world;
}

bool Ready(const MatchGridsWorld& w, benchmark::State& state) {
  if (w.ready) return true;
  state.SkipWithError("the match grids could not be made");
  return false;
}

// The anchor: one fill of both grids' surface.
void BM_MatchGridsSurfaceFillAnchor(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  const CRect all(0, 0, kGrids * kGridWidth, kGridHeight);
  for (auto _ : state) w.surfaceDC.FillSolidRect(all, RGB(0, 0, 0));
}

// A notification of state.range(1) trades shown in the circle and the rows it changed painted by the window system;
// range(0) 1 for grids that cover every pixel they repaint.
void BM_MatchGridsRepaint(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  GridSet& set = w.sets[static_cast<size_t>(state.range(0))];
  for (auto _ : state) set.Notification(static_cast<int>(state.range(1)));
  state.counters["slots"] = static_cast<double>(set.circle.GetSlots().size());
}

// The grids' own part of a notification of ten trades: the trades into the circle and the changed rows drawn
// into the surface as the grids' paint draws them, without the window system's passing of the pixels on.
void BM_MatchGridsTenTradesDraw(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  GridSet& set = w.sets[1];
  for (auto _ : state) {
    const std::vector<CMatchGridCircle::Row> rows = set.ShowTrades(kTradesPerNotification);
    for (int g = 0; g < kGrids; ++g) {
      CRect update;
      for (const CMatchGridCircle::Row& row : rows) {
        CRect rect;
        if (row.grid == g && set.grids[static_cast<size_t>(g)]->GetRowRect(row.row, &rect)) update.UnionRect(update, rect);
      }
      if (!update.IsRectEmpty()) set.grids[static_cast<size_t>(g)]->PaintContent(w.surfaceDC, update);
    }
  }
}

// The anchor of the records: a trade's fields copied out of its key as the record reads them, without a text.
void BM_MatchTradeFieldsReadAnchor(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  int n = 0;
  for (auto _ : state) {
    const CStockKey* key = w.list->GetStockKey(n % kListSymbols);
    const int trade = n / kListSymbols % kTradesPerSymbol;
    for (int field : CMatchStockBuffer::kItemFields)
      benchmark::DoNotOptimize(key->GetTickField(CMatchStockBuffer::kTradeTickFrequency, trade, field));
    ++n;
  }
}

// Trades of the list's symbols in turn made into records, queued, and moved into the ring the grids read.
void BM_MatchRecordsIntoTheRing(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  CMatchGridNotifyBuffer queue;
  queue.SetLimit(kQueueLimit);
  queue.SetStockList(w.list);
  queue.SetDisplayKind(CMatchStockBuffer::kKindTrade);
  CMatchGridShowBuffer ring;
  ring.Reset(kRingCapacity);
  int n = 0;
  for (auto _ : state) {
    queue.AddMatch(n % kListSymbols, n / kListSymbols % kTradesPerSymbol, CMatchStockBuffer::kKindTrade);
    std::unique_ptr<MatchGridItem> record;
    if (queue.PopMatch(record)) ring.Put(std::move(record));
    ++n;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["records_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["target_per_s"] = kRecordsTarget;
  state.counters["ring"] = ring.GetCount();
}

BENCHMARK(BM_MatchTradeFieldsReadAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchRecordsIntoTheRing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchGridsSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchGridsRepaint)
    ->ArgNames({"opaque", "trades"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, kTradesPerNotification})
    ->Args({1, kTradesPerNotification})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchGridsTenTradesDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

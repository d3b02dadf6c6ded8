// The match grids' hot path: one notification's ten trades taken into the row circle of two fill grids and the
// rows they changed painted by the window system, and the grids' own drawing of those rows alone, beside the
// anchor of one fill of both grids' surface.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "controls/MatchGrid.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"
#include "tick/MatchGridCircle.h"

namespace {

constexpr int kFrameWidth = 1280, kFrameHeight = 900;
constexpr int kGrids = 2;
constexpr int kGridWidth = 400, kGridHeight = 600;
constexpr int kTradesPerNotification = CMatchGridCircle::kShownPerNotification;
constexpr UINT kFirstGridId = 9032;
constexpr DWORD kFirstPaintWaitMs = 5000;
const int kFields[] = {kFieldSymbolID, kFieldName, kTickFieldTime, kFieldLast, kFieldChange, kTickFieldVolume};

struct MatchGridsWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::vector<std::unique_ptr<CMatchGrid>> grids;
  CMatchGridCircle circle;
  CDC surfaceDC;
  CBitmap surface;
  int trades = 0;
  bool ready = false;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kFrameWidth, kFrameHeight))) return false;
    for (int i = 0; i < kGrids; ++i) {
      auto grid = std::make_unique<CMatchGrid>();
      if (grid->Create(&main, CRect(i * (kGridWidth + 1), 0, i * (kGridWidth + 1) + kGridWidth, kGridHeight),
                       kFirstGridId + static_cast<UINT>(i)) != 0)
        return false;
      for (int field : kFields) grid->AddColumn(std::to_string(field), kGridWidth / static_cast<int>(std::size(kFields)));
      grid->SetColumnFields(std::vector<int>(std::begin(kFields), std::end(kFields)));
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
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kGrids * kGridWidth, kGridHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }

  std::unique_ptr<CMatchRecord> Trade() {
    auto record = std::make_unique<CMatchRecord>();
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

  // The trades of a notification into the circle; the rows they changed.
  std::vector<CMatchGridCircle::Row> ShowTrades() {
    std::vector<CMatchGridCircle::Row> repaint;
    for (int k = 0; k < kTradesPerNotification; ++k)
      for (const CMatchGridCircle::Row& row : circle.Show(Trade())) repaint.push_back(row);
    return repaint;
  }

  // What ZIVMatchGrids does for a notification: the trades into the circle, the changed rows repainted.
  void Notification() {
    const std::vector<CMatchGridCircle::Row> repaint = ShowTrades();
    for (auto& grid : grids) grid->UnmarkRow();
    for (const CMatchGridCircle::Row& row : repaint) grids[static_cast<size_t>(row.grid)]->InvalidateRow(row.row, TRUE);
    CMatchGridCircle::Row marked;
    if (circle.GetMarked(marked)) grids[static_cast<size_t>(marked.grid)]->MarkNewestRow(marked.row);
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

// One notification of ten trades: shown in the circle and the rows it changed painted by the window system.
void BM_MatchGridsTenTradesRepaint(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  for (auto _ : state) {
    w.Notification();
    // One pass of the event loop: the window system paints what the trades marked.
    PumpMessagesUntil([] { return true; }, 0);
  }
  state.counters["slots"] = static_cast<double>(w.circle.GetSlots().size());
  state.counters["trades"] = static_cast<double>(w.trades);
}

// The grids' own part of a notification: its trades into the circle and the changed rows drawn into the
// surface as the grids' paint draws them, without the window system's passing of the pixels to the screen.
void BM_MatchGridsTenTradesDraw(benchmark::State& state) {
  MatchGridsWorld& w = World();
  if (!Ready(w, state)) return;
  for (auto _ : state) {
    const std::vector<CMatchGridCircle::Row> rows = w.ShowTrades();
    for (int g = 0; g < kGrids; ++g) {
      CRect update;
      for (const CMatchGridCircle::Row& row : rows) {
        CRect rect;
        if (row.grid == g && w.grids[static_cast<size_t>(g)]->GetRowRect(row.row, &rect)) update.UnionRect(update, rect);
      }
      if (!update.IsRectEmpty()) w.grids[static_cast<size_t>(g)]->PaintContent(w.surfaceDC, update);
    }
  }
}

BENCHMARK(BM_MatchGridsSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchGridsTenTradesRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchGridsTenTradesDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

// The text page's grid under a burst of field updates: 100 changed fields of one 23 by 80 page, each written into
// its row and the grid repainting that row through its own paint; beside it one fill of the grid's surface, measured
// in the same run.

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/base/RcFile.h"
#include "pages/modules/TextWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/PaintNow.h"

namespace {

constexpr int kPageRows = 23;
constexpr int kPageColumns = 80;
constexpr int kBurstFields = 100;
constexpr int kFieldBytes = 10;
constexpr UINT kGridFace = 36023;

struct TextPageBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  CTextWnd grid;
  int round = 0;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, 1000, 700))) return false;
    if (!grid.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(4, 30, 4, 30), &main, 6504) ||
        !grid.SetTextFont(LoadString(kGridFace)) || !grid.SetGridSize(kPageRows, kPageColumns))
      return false;
    // A page of text with Chinese labels, as the exchange sends it.
    const std::string label = FromUtf8("成交價 漲跌 最高 最低 成交量 ", CodePage::Big5);
    for (int r = 0; r < kPageRows; ++r) grid.SetText(r, 0, label + label, FALSE);
    return true;
  }
};

TextPageBenchWorld& World() {
  static TextPageBenchWorld* world = [] {
    auto* made = new TextPageBenchWorld();
    if (!made->Make()) made->grid.DestroyWindow();
    return made;
  }();
  return *world;
}

// A burst of 100 field updates: each field's new bytes written at its place and the grid painted.
void BM_BurstOf100FieldUpdatesEachRepainted(benchmark::State& state) {
  TextPageBenchWorld& w = World();
  if (w.grid.GetSafeHwnd() == nullptr) {
    state.SkipWithError("the text grid could not be made");
    return;
  }
  char value[32];
  for (auto _ : state) {
    ++w.round;
    for (int f = 0; f < kBurstFields; ++f) {
      const int position = (f * 37) % (kPageRows * kPageColumns - kFieldBytes);
      std::snprintf(value, sizeof value, "%*d", kFieldBytes, w.round * 1000 + f);
      const int row = position / kPageColumns;
      w.grid.SetText(row, position % kPageColumns, std::string_view(value, kFieldBytes), TRUE);
      // The paint covers what the write invalidated: the field's row.
      const CRect rect(0, row * w.grid.GetLineHeight(), kPageColumns * w.grid.GetCharWidth(),
                       (row + 1) * w.grid.GetLineHeight());
      PaintNow(&w.grid, &rect);
    }
  }
  state.counters["fields"] = kBurstFields;
}

// The anchor: one fill of the grid's surface, the least one repaint of it costs on this machine now.
void BM_GridSurfaceFillAnchor(benchmark::State& state) {
  TextPageBenchWorld& w = World();
  if (w.grid.GetSafeHwnd() == nullptr) {
    state.SkipWithError("the text grid could not be made");
    return;
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap surface;
  CRect client;
  w.grid.GetClientRect(&client);
  if (!surface.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
    state.SkipWithError("no surface");
    return;
  }
  dc.SelectObject(&surface);
  for (auto _ : state) dc.FillSolidRect(client, RGB(0, 0, 0));
}

BENCHMARK(BM_GridSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurstOf100FieldUpdatesEachRepainted)->Unit(benchmark::kMillisecond);

}  // namespace

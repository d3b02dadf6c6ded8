// Hot paths of the quote tables: formatting quote values (every cell of every paint) and painting a large grid
// off screen with quote cells (time per frame).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/Grid.h"
#include "controls/QuoteCell.h"
#include "controls/StockValueFormat.h"
#include "controls/ValueFormat.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"

namespace {

// One million values through the type rules, mixed as a quote table mixes them.
void BM_FormatMillionValues(benchmark::State& state) {
  const int types[] = {1, 2, 3, 15, 16, 17, 31};
  std::string text;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      const int type = types[i % 7];
      FormatStockValue("2330.TW", type, i % 3, text, 1000 + (i * 7919) % 9000000, 6 + i % 60, 120000, 1, nullptr,
                       i & 1);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatMillionValues)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FormatUnitValue(benchmark::State& state) {
  std::string text;
  double v = 1;
  for (auto _ : state) {
    FormatUnitValue(v, text, 0);
    benchmark::DoNotOptimize(text.data());
    v = v * 1.37 + 11;
    if (v > 1e15) v = 1;
  }
}
BENCHMARK(BM_FormatUnitValue);

// A grid of 2,000 rows drawn with quote cells into an off-screen bitmap tall enough for all of them.
class BenchGrid : public CGrid {
 public:
  std::vector<CStockKey> keys;
  CFontRef font;
  int GetFontHeight() override { return 12; }
  void DrawBackground(CDC& dc, const CRect& rect) override {
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_BACKGROUND));
  }
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override {
    static const int kFields[] = {1, 48, 78, 49, 50, 51};
    std::string text;
    DrawTickQuoteCell(this, &dc, GetColorSet(), kFields[column % 6], row, &keys[static_cast<size_t>(row)], nullptr,
                      rect, font, rect, text, nullptr, nullptr, QuoteCellOptions());
  }
};

void BM_PaintGrid2000Rows(benchmark::State& state) {
  EnsureApplicationInstance();
  CColorSet colors;
  constexpr int kRows = 2000;
  constexpr int kWidth = 480;
  BenchGrid grid;
  grid.font = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
  for (int i = 0; i < kRows; ++i) {
    CStockKey key(CStockAttr(std::to_string(1000 + i) + ".TW", 1, 1));
    key.GetAttr().SetHeaderSize(0);
    key.SetQuoteValid(TRUE);
    key.SetField(6, 5000);
    key.SetField(10, 5500);
    key.SetField(11, 4500);
    key.SetField(48, 4500 + (i * 37) % 1001);
    key.SetField(49, 5200);
    key.SetField(50, 4800);
    key.SetField(51, i);
    key.SetField(78, (i * 37) % 1001 - 500);
    key.SetField(128, 1);
    grid.keys.push_back(key);
  }
  const int height = 18 + kRows * 15;
  CWnd frame;
  frame.CreateEx(0, "BenchFrame", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth, height), nullptr, 0);
  grid.Create(&frame, CRect(0, 0, kWidth, height), 1);
  grid.SetColorSet(&colors);
  for (int c = 0; c < 6; ++c) grid.AddColumn("F", 80);
  grid.UpdateLayout();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, kWidth, height);
  dc.SelectObject(&bitmap);
  const int rows = grid.GetVisibleRowCount(height);
  for (auto _ : state) {
    grid.Paint(dc);
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = rows;
  grid.DestroyWindow();
  frame.DestroyWindow();
}
BENCHMARK(BM_PaintGrid2000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

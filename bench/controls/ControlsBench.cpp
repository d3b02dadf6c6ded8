// Hot paths of the quote tables: formatting quote values (every cell of every paint), painting a large grid off
// screen with quote cells and repainting a visible table while quotes tick (time per frame and per cell).

#include <algorithm>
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
      FormatStockValue("2330.TW", type, i % 3, text, 1000 + (i * 7919LL) % 9000000, 6 + i % 60, 120000, 1, nullptr,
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

// A quote grid drawn off screen: each cell a quote cell of its column's field, into a bitmap the grid's size.
class BenchGrid : public CGrid {
 public:
  std::vector<CStockKey> keys;
  std::vector<int> fields;
  CFontRef font;
  int GetFontHeight() override { return 12; }
  void DrawBackground(CDC& dc, const CRect& rect) override {
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_BACKGROUND));
  }
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override {
    std::string text;
    DrawTickQuoteCell(this, &dc, GetColorSet(), fields[static_cast<size_t>(column) % fields.size()], row,
                      &keys[static_cast<size_t>(row)], nullptr, rect, font, rect, text, nullptr, nullptr,
                      QuoteCellOptions());
  }
};

// A grid window with its columns and a memory DC over a bitmap as large as the grid.
struct GridBench {
  static constexpr int kRowHeight = 15;
  static constexpr int kHeaderHeight = 18;
  CColorSet colors;
  BenchGrid grid;
  CWnd frame;
  CDC dc;
  CBitmap bitmap;
  int cells = 0;

  GridBench(int rows, const std::vector<int>& fields, int columnWidth) {
    EnsureApplicationInstance();
    grid.font = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
    grid.fields = fields;
    for (int i = 0; i < rows; ++i) grid.keys.push_back(MakeKey(i));
    const int width = columnWidth * static_cast<int>(fields.size());
    const int height = kHeaderHeight + rows * kRowHeight;
    frame.CreateEx(0, "BenchFrame", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, width, height), nullptr, 0);
    grid.Create(&frame, CRect(0, 0, width, height), 1);
    grid.SetColorSet(&colors);
    for (size_t c = 0; c < fields.size(); ++c) grid.AddColumn("F", columnWidth);
    grid.UpdateLayout();
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    cells = grid.GetVisibleRowCount(height) * static_cast<int>(fields.size());
  }
  ~GridBench() {
    grid.DestroyWindow();
    frame.DestroyWindow();
  }

  static CStockKey MakeKey(int i) {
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
    return key;
  }
  // A tick: the row's last price, change, high, low and volume move.
  void Tick(int row, int step) {
    CStockKey& key = grid.keys[static_cast<size_t>(row)];
    const int last = 4500 + (row * 37 + step * 13) % 1001;
    key.SetField(48, last);
    key.SetField(78, last - 5000);
    key.SetField(49, std::max(last, key.GetField(49)));
    key.SetField(50, std::min(last, key.GetField(50)));
    key.SetField(51, key.GetField(51) + 1 + step % 7);
  }
  void Report(benchmark::State& state) {
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
  }
};

// 2,000 rows of 6 columns painted into one tall bitmap, the same texts every frame.
void BM_PaintGrid2000Rows(benchmark::State& state) {
  GridBench bench(2000, {1, 48, 78, 49, 50, 51}, 80);
  for (auto _ : state) {
    bench.grid.Paint(bench.dc);
    benchmark::ClobberMemory();
  }
  bench.Report(state);
}
BENCHMARK(BM_PaintGrid2000Rows)->Unit(benchmark::kMillisecond);

// The same paint with a font that has drawn nothing yet: every text measured and shaped for the first time.
void BM_PaintGrid2000RowsNewFont(benchmark::State& state) {
  GridBench bench(2000, {1, 48, 78, 49, 50, 51}, 80);
  for (auto _ : state) {
    state.PauseTiming();
    bench.grid.font = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
    state.ResumeTiming();
    bench.grid.Paint(bench.dc);
    benchmark::ClobberMemory();
  }
  bench.Report(state);
}
BENCHMARK(BM_PaintGrid2000RowsNewFont)->Unit(benchmark::kMillisecond);

// A full repaint of a visible quote table, 60 rows by 20 columns, while quotes tick: before each frame a quarter
// of the rows get a new price, change, high, low and volume.
void BM_RepaintQuoteTable60x20(benchmark::State& state) {
  GridBench bench(60, {1, 48, 78, 49, 50, 51, 6, 10, 11, 48, 78, 51, 49, 50, 6, 1, 10, 11, 51, 48}, 64);
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (int row = step % 4; row < 60; row += 4) bench.Tick(row, step);
    bench.grid.Paint(bench.dc);
    benchmark::ClobberMemory();
  }
  bench.Report(state);
}
BENCHMARK(BM_RepaintQuoteTable60x20)->Unit(benchmark::kMillisecond);

}  // namespace

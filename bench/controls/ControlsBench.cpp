// Hot paths of the quote tables: formatting quote values (every cell of every paint), painting a large grid off
// screen with quote cells and repainting a visible table while quotes tick (time per frame and per cell), each
// paint beside Qt drawing the same cells' texts from static texts it keeps (the anchor, in the same loop).

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ui/testing/GridTextAnchor.h"
#include "config/ColorIndex.h"
#include "config/ColorRules.h"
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

// A quote grid drawn off screen: each cell a quote cell of its column's field over the grid's background, as the
// quote pane's grid draws it, into a bitmap the grid's size; the rows' symbols come from a list of ids.
class BenchGrid : public CGrid {
 public:
  std::vector<CStockKey> keys;
  std::vector<std::string> ids;
  std::vector<int> fields;
  CFontRef font;
  int GetFontHeight() override { return 12; }
  void DrawBackground(CDC& dc, const CRect& rect) override {
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_BACKGROUND));
  }
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override {
    std::string text;
    dc.SetBkMode(TRANSPARENT);
    DrawTickQuoteCell(this, &dc, GetColorSet(), fields[static_cast<size_t>(column) % fields.size()], row,
                      &keys[static_cast<size_t>(row)], &ids, rect, font, rect, text, nullptr, nullptr,
                      QuoteCellOptions());
  }
};

// A grid window with its columns in the default colour scheme, a memory DC over a bitmap as large as the grid and
// the anchor's picture of the same size.
struct GridBench {
  static constexpr int kRowHeight = 15;
  static constexpr int kHeaderHeight = 18;
  static constexpr int kFontPixels = 12;
  static constexpr const char* kFace = "DejaVu Sans";
  struct Cell {
    int row;
    int field;
    CRect rect;
  };
  // The application first: the anchor's font is made from its font.
  struct Application {
    Application() { EnsureApplicationInstance(); }
  } application;
  CColorSet colors;
  BenchGrid grid;
  CWnd frame;
  CDC dc;
  CBitmap bitmap;
  CGridTextAnchor anchor;
  std::vector<Cell> drawn;  // the cells a paint draws, for the anchor
  int cells = 0;
  double subjectNs = 0;
  double anchorNs = 0;

  GridBench(int rows, const std::vector<int>& fields, int columnWidth)
      : anchor(columnWidth * static_cast<int>(fields.size()), kHeaderHeight + rows * kRowHeight, kFace,
               kFontPixels) {
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    if (CColorSet::LoadFromResource(IDR_COLORSET)) colors.LoadScheme(0);
    grid.font = CFontMgr2::CreateFontRef(kFace, kFontPixels, FALSE);
    grid.fields = fields;
    for (int i = 0; i < rows; ++i) {
      grid.keys.push_back(MakeKey(i));
      grid.ids.push_back(grid.keys.back().GetAttr().GetID());
    }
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
    const int visible = grid.GetVisibleRowCount(height);
    cells = visible * static_cast<int>(fields.size());
    for (int row = 0; row < visible; ++row)
      for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
        CRect rect;
        if (grid.GetCellRect(row, column, &rect)) drawn.push_back({row, fields[static_cast<size_t>(column)], rect});
      }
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
  // The anchor's frame: the background, then each cell's text and colour as the grid's cells find them, drawn by
  // Qt from the static text it keeps for that text. The change triangles and limit backgrounds the grid draws too
  // are left out: the anchor does less than the grid.
  void PaintAnchor() {
    anchor.Fill(colors.GetColor(CLR_BACKGROUND));
    std::string text;
    for (const Cell& cell : drawn) {
      COLORREF colour = 0;
      int value = 0;
      GetTickQuoteCellText(&grid, &dc, &grid.keys[static_cast<size_t>(cell.row)], nullptr, &grid.ids, grid.font,
                           cell.row, cell.field, text, colour, value, &colors, nullptr);
      anchor.DrawText(cell.rect, text, colour, IsTextField(cell.field) != FALSE);
    }
  }
  // One frame of the grid and one of the anchor, each timed.
  void PaintBoth(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    grid.Paint(dc);
    benchmark::ClobberMemory();
    const Clock::time_point middle = Clock::now();
    PaintAnchor();
    benchmark::ClobberMemory();
    const Clock::time_point end = Clock::now();
    const double subject = std::chrono::duration<double, std::nano>(middle - start).count();
    subjectNs += subject;
    anchorNs += std::chrono::duration<double, std::nano>(end - middle).count();
    state.SetIterationTime(subject / 1e9);
  }
  void Report(benchmark::State& state) {
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
  }
  // The grid's time a cell, the anchor's and their ratio (at most 1: the grid draws a cell as fast as Qt does).
  void ReportBoth(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0 || cells <= 0) return;
    state.counters["cells"] = cells;
    state.counters["per_cell_us"] = subjectNs / frames / cells / 1000;
    state.counters["anchor_per_cell_us"] = anchorNs / frames / cells / 1000;
    state.counters["ratio_to_anchor"] = anchorNs > 0 ? subjectNs / anchorNs : 0;
  }
};

// 2,000 rows of 6 columns painted into one tall bitmap, the same texts every frame.
void BM_PaintGrid2000Rows(benchmark::State& state) {
  GridBench bench(2000, {1, 48, 78, 49, 50, 51}, 80);
  for (auto _ : state) bench.PaintBoth(state);
  bench.ReportBoth(state);
}
BENCHMARK(BM_PaintGrid2000Rows)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    bench.PaintBoth(state);
  }
  bench.ReportBoth(state);
}
BENCHMARK(BM_RepaintQuoteTable60x20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

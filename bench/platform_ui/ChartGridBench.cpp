// The chart grid of a full repaint: dotted grid lines (ten across a 1000-pixel price area, hourly ones down it)
// and the dashed reference line, drawn into the memory DC a chart paints in.

#include <benchmark/benchmark.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr int kGridWidth = 1000;
constexpr int kGridHeight = 400;
constexpr int kGridRows = 10;
constexpr int kGridColumns = 6;

void BM_ChartGridArtLines(benchmark::State& state) {
  EnsureApplicationInstance();
  CBitmap bitmap;
  CDC dc;
  bitmap.CreateCompatibleBitmap(nullptr, kGridWidth, kGridHeight);
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  for (auto _ : state) {
    for (int row = 1; row <= kGridRows; ++row) {
      const int y = row * kGridHeight / (kGridRows + 1);
      CDrawFunc::DrawArtLine(&dc, CPoint(1, y), CPoint(kGridWidth, y), kArtPatternDot, RGB(80, 80, 80), 0);
    }
    for (int column = 1; column <= kGridColumns; ++column) {
      const int x = column * kGridWidth / (kGridColumns + 1);
      CDrawFunc::DrawArtLine(&dc, CPoint(x, 1), CPoint(x, kGridHeight), kArtPatternDot, RGB(80, 80, 80), 0);
    }
    CDrawFunc::DrawArtLine(&dc, CPoint(1, kGridHeight / 2), CPoint(kGridWidth, kGridHeight / 2), kArtPatternDash,
                           RGB(200, 200, 0), 0);
  }
  state.SetItemsProcessed(state.iterations() * (kGridRows + kGridColumns + 1));
}
BENCHMARK(BM_ChartGridArtLines);

}  // namespace

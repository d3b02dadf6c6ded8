#pragma once
// The application a tick-pane benchmark runs in: the resources and colours, the stock manager, a main frame,
// the tick pane and its settings registered, and fonts that measure.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "platform/ui/DC.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

inline bool MakeTickBenchApp(CStockMgr& stockMgr, TestMainFrame& main, const CRect& frame) {
  if (!MakeBenchApp(stockMgr, main, frame) || !CTickPaneWnd::Register() || !RegisterTickModeDataClass()) return false;
  CFontMgr2::SetUserDefaultSize(16);
  return true;
}

// One paint of a figures anchor: the surface of width x height filled black and columns x rows texts that next()
// gives drawn one to a cell in the font the caller selected, with the DrawText format given: what a pane's figures
// cost to lay out and draw on this machine now.
template <class NextText>
void PaintFigureGrid(CDC& dc, int width, int height, int columns, int rows, UINT format, NextText next) {
  dc.FillSolidRect(CRect(0, 0, width, height), RGB(0, 0, 0));
  const int cellWidth = width / columns;
  const int cellHeight = height / rows;
  for (int cell = 0; cell < columns * rows; ++cell) {
    CRect rect((cell % columns) * cellWidth, (cell / columns) * cellHeight, (cell % columns + 1) * cellWidth,
               (cell / columns + 1) * cellHeight);
    dc.DrawText(next(), &rect, format);
  }
}

// A figures anchor's whole run: white figures in the font given, without a background of their own, painted as
// PaintFigureGrid paints them once per round; the surface keeps the font it had.
template <class NextText>
void RunFigureGridAnchor(benchmark::State& state, CDC& dc, CFont& font, int width, int height, int columns, int rows,
                         UINT format, NextText next) {
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  for (auto _ : state) PaintFigureGrid(dc, width, height, columns, rows, format, next);
  dc.SelectObject(old);
}

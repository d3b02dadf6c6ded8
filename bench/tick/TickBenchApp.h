#pragma once
// The application a tick-pane benchmark runs in: the resources and colours, the stock manager, a main frame,
// the tick pane and its settings registered, and fonts that measure.
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/DC.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

inline bool MakeTickBenchApp(CStockMgr& stockMgr, TestMainFrame& main, const CRect& frame) {
  if (!MakeBenchApp(stockMgr, main, frame) || !CTickPaneWnd::Register() || !RegisterTickModeDataClass()) return false;
  CFontMgr2::SetUserDefaultSize(16);
  return true;
}

// A page of one tick pane on the symbol, in layout 2 with the class under measure in its chart place (kind 1), as
// the widget tests host a window; adjust changes the settings first. The pane, or null when it cannot be made.
inline CTickPaneWnd* MakeTickBenchPage(std::unique_ptr<TestPageWnd>& page, TestMainFrame& main, const CRect& frame,
                                       const char* symbol, const CRuntimeClass* cls,
                                       const std::function<void(CTickModeData&)>& adjust = {}) {
  if (!CTickPaneWnd::RegisterChildClass(kTickKindChart, cls)) return nullptr;
  page = std::make_unique<TestPageWnd>();
  page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
  auto* data = dynamic_cast<CTickModeData*>(
      page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
  if (data == nullptr) return nullptr;
  data->SetSymbolID(symbol, TRUE, 0);
  data->SetLayout(2);
  data->SetRotatePaneID({3});
  data->SetSubchart(3);
  if (adjust) adjust(*data);
  data->Validate();
  if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, frame, &main, 1) || !page->MakeFrames())
    return nullptr;
  return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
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

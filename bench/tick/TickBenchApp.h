#pragma once
// The application a tick-pane benchmark runs in: the resources and colours, the stock manager, a main frame,
// the tick pane and its settings registered, and fonts that measure.
#include <string>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

inline bool MakeTickBenchApp(CStockMgr& stockMgr, TestMainFrame& main, const CRect& frame) {
  if (!MakeBenchApp(stockMgr, main, frame) || !CTickPaneWnd::Register() || !RegisterTickModeDataClass()) return false;
  CFontMgr2::SetUserDefaultSize(16);
  return true;
}

#pragma once
// CTickStockSimulate: the tick pane's list of the simulated matching's ticks (frequency 49) of a stock, in the
// five columns time, bid, ask, simulated price and simulated volume. Symbols other than stocks get a notice in
// its place instead of the list.

#include "tick/TickTSWnd.h"

class CTickStockSimulate : public CTickTSWnd {
  DECLARE_DYNCREATE(CTickStockSimulate, CTickTSWnd)
  CTickStockSimulate();

  std::string GetColumnTitle(int code) override;
  int GetColumnSet(int symbolType) override;
  void DrawArea(CDC* dc, const CRect& rect) override;
  void DrawBackground(CDC* dc, int scale) override;
  void OnSymbolChanged() override;
  // Whether the list shows (a stock) or the notice does.
  BOOL ShowsList() const;

 private:
  // The notice of a symbol that is not a stock, at the top of the client area.
  void DrawNotice(CDC* dc);
};

#pragma once
// CMiniZRTickChartWnd: the floating mini chart's intraday chart of the symbol: the tick pane's chart, drawn
// as its board is, and reloaded with it.

#include "tick/miniquote/MQTickChartWnd.h"

class CMiniZRTickChartWnd : public CMQTickChartWnd {
  DECLARE_DYNCREATE(CMiniZRTickChartWnd, CMQTickChartWnd)

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A price of the axis in the bid's or the ask's colours when it is that price, else by the reference; "--"
  // for a missing price; right-aligned at the strip's right, centred on y, clipped to the strip.
  void DrawPriceLabel(CDC* dc, CStockKey* key, const CRect& strip, int y, int price,
                      const PriceScaleParams& scale) override;
  int GetReloadCount() const { return m_reloads; }

 private:
  int m_reloads = 0;
};

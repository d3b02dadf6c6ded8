#pragma once
// CMiniZRTickChartWnd: the floating mini chart's intraday chart of the symbol: the tick pane's chart over the
// mini chart's gradient, without the market-state caption (the dialog's caption shows the status) and without
// the indicator area, drawn through the pane's off-screen context and reloaded with the board.

#include <string>
#include <vector>

#include "tick/miniquote/MQTickChartWnd.h"

class CMiniZRTickChartWnd : public CMQTickChartWnd {
  DECLARE_DYNCREATE(CMiniZRTickChartWnd, CMQTickChartWnd)

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A price of the axis in the bid's or the ask's colours when it is that price, else by the reference; "--"
  // for a missing price; right-aligned at the strip's right, centred on y, clipped to the strip. With the mini
  // mode's change-ratio option the label shows the change against the reference in the price's colours, and
  // nothing is drawn without a reference or a price.
  void DrawPriceLabel(CDC* dc, CStockKey* key, const CRect& strip, int y, int price,
                      const PriceScaleParams& scale) override;
  int GetReloadCount() const { return m_reloads; }
  // The price labels the last paint drew, top to bottom.
  const std::vector<std::string>& GetDrawnLabels() const { return m_drawnLabels; }
  // Whether the chart window above asks for the change ratio (its request's chart option).
  bool ShowsChangeRatio() const;

 protected:
  void OnDraw(CDC* dc) override;

 private:
  int m_reloads = 0;
  std::vector<std::string> m_drawnLabels;
};

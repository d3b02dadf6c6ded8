#pragma once
// CTickPVHChartWnd: the tick pane's histogram of the day's volume at each price (kind 5): a price axis at the
// left, one bar a bin at its price's height as long as its volume, a volume axis along the foot and a tip a bar.
// The bar of the bin holding the last price is drawn in its own colour and on top. It shares the bins, the
// buttons and the notifications of CTickPVHWnd.

#include <memory>
#include <string>
#include <vector>

#include "tick/pvh/TickPVHWnd.h"

class CFlatScrollbar;
class CToolTipCtrl;

class CTickPVHChartWnd : public CTickPVHWnd {
  DECLARE_DYNCREATE(CTickPVHChartWnd, CTickPVHWnd)
  CTickPVHChartWnd();
  ~CTickPVHChartWnd() override;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;
  void LayoutButtons() override;
  void GetButtonRects(StripRects& rects) override;
  void UpdatePriceRange() override;

  // ---- the scales ----
  // The value at the right end of the volume axis for the largest bin volume.
  static int CalcVolumeScale(double maxVolume);
  // The volume axis' divisions for a plot width and scale, given the widths of "00" and of the scale's label.
  static int CalcVolumeDivisions(int plotWidth, int scale, int digitsWidth, int labelWidth);
  // A price's y in the plot (clamped into it); the top and bottom of the axis must differ.
  static int PriceToY(int price, int top, int bottom, const CRect& plot);
  static int VolumeToX(double volume, int scale, const CRect& plot);
  // The prices the price axis labels between its top and bottom (both labelled apart) for a tick size at the
  // top, a plot height and a label height: at most eight, a whole number of ticks apart, each a multiple of that
  // step (so they stand on the step's prices whatever the bottom) and at least a step from either end; before they
  // are snapped to the symbol's price grid.
  static std::vector<int> PriceLabelSteps(int top, int bottom, int tick, int plotHeight, int labelHeight);
  // How many copies the last print made into the printer's context (tiles, or 1 in print preview).
  int GetPrintTiles() const { return m_printTiles; }
  int GetTop() const { return m_nTop; }
  int GetBottom() const { return m_nBottom; }
  // The plot rectangle of the client as it is now; empty without the pane's settings.
  CRect GetPlotRect(CDC* dc);

  // The bars drawn last: each bin's price, its line's colour index and its tip's rectangle and text, in the
  // order drawn (the last price's bar again at the end).
  struct DrawnBar {
    int price = 0;
    int color = 0;
    CRect rect;
    std::string tip;
  };
  const std::vector<DrawnBar>& GetDrawnBars() const { return m_bars; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDraw(CDC* dc) override;

 private:
  void DrawContent(CDC* dc, const CRect& paint);
  void DrawChart(CDC* dc, const CRect& paint);
  void DrawPriceAxis(CDC* dc, const CRect& plot, const CRect& area);
  void DrawPriceLabel(CDC* dc, int price, const CRect& plot, const CRect& area);
  void DrawVolumeAxis(CDC* dc, const CRect& plot, const CRect& area, int divisions, int scale);
  void DrawBars(CDC* dc, const CRect& plot, int scale);
  std::string VolumeText(double volume, double* shown) const;

  std::unique_ptr<CToolTipCtrl> m_pBarTips;
  std::vector<DrawnBar> m_bars;
  int m_nTop = -1;
  int m_nBottom = -1;
  int m_printTiles = 0;
};

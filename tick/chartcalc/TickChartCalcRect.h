#pragma once
// The layout of an intraday chart: a price panel over a volume panel, their label columns right-aligned left of
// them, and the time axis below. The owner hands in the widths of the two label columns before each layout.

#include "platform/ui/Rect.h"
#include "tick/chartcalc/TickChartFont.h"

class CWnd;

class CTickChartCalcRect : public CTickChartFont {
 public:
  struct Rects {
    CRect chart, price, priceLabels, volume, volumeLabels, spare, timeAxis;
  };

  void SetPriceLabelWidth(int width) { m_priceLabelWidth = width; }
  void SetVolumeLabelWidth(int width) { m_volumeLabelWidth = width; }
  int GetPriceLabelWidth() const { return m_priceLabelWidth; }
  int GetVolumeLabelWidth() const { return m_volumeLabelWidth; }

  // Lays the client rectangle out; false on an empty client, without the chart font, or when the chart has no
  // room between the axis label rows. A chart too small for labels succeeds with only the chart rectangle set.
  bool CalcRects(CDC* dc, const CRect& client, Rects& out) const;

  // The same layout of a client rectangle (or of the window's client area); true only when the layout succeeded
  // and the asked rectangles are not empty.
  bool GetPriceRect(CDC* dc, const CRect& client, CRect& price) const;
  bool GetChartRect(CDC* dc, const CRect& client, CRect& chart) const;
  bool GetChartAndAxisRects(CDC* dc, const CRect& client, CRect& chart, CRect& timeAxis) const;
  bool GetVolumeRect(CDC* dc, const CRect& client, CRect& volume) const;
  bool GetPriceRect(CDC* dc, const CWnd* wnd, CRect& price) const;
  bool GetChartRect(CDC* dc, const CWnd* wnd, CRect& chart) const;
  bool GetChartAndAxisRects(CDC* dc, const CWnd* wnd, CRect& chart, CRect& timeAxis) const;
  bool GetVolumeRect(CDC* dc, const CWnd* wnd, CRect& volume) const;

  // The client rectangle of a window; empty without one.
  static CRect ClientOf(const CWnd* wnd);

 private:
  int m_priceLabelWidth = 0;
  int m_volumeLabelWidth = 0;
};

#pragma once
// CPaneChartWnd: the small minute chart of the integrated information window (lower right): the day's minute
// prices of the owner's symbol as one line over its sessions, the reference price dashed across, the price labels
// with their dotted grid and the hours below. It has no volume, cursor or drawing tools. The intraday chart
// calculators lay it out and scale it; a new minute inside the price range repaints only the strip from the
// previous column on, and that repaint starts its walk at the minute it cached instead of the day's first.

#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/PaneChildWnd.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartCalcPrice.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartCalcTime.h"
#include "tick/chartcalc/TickChartFont.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKPaint.h"

class CDC;

class CPaneChartWnd : public CPaneChildWnd {
  DECLARE_DYNCREATE(CPaneChartWnd, CPaneChildWnd)

 public:
  CPaneChartWnd() = default;

  // The flat piece at the reference price before the first session's start, unless the chart setting is 3.
  static constexpr int kStubWidth = 10;

  // What the last paint drew, for the owner and tests.
  struct Label {
    int price = 0;
    int y = 0;
    int textColour = 0;  // colour indices of the colour set
    int backColour = 0;
    std::string text;
  };
  struct Drawn {
    // The areas as this window uses them: the price area is the whole chart area and there is no volume area.
    CTickChartCalcRect::Rects rects;
    CRect clip;  // the part of the window the paint was for
    std::vector<CTickChartHKPaint::Segment> line;
    int firstTick = 0;       // the minute the line's walk began at
    int referenceY = -1;     // the dashed reference line's row, -1 when none was drawn
    std::vector<Label> labels;
    std::vector<int> hours;  // the hours labelled
    bool framed = false;
  };
  const Drawn& GetDrawn() const { return m_drawn; }
  void GetRange(int& top, int& bottom) const {
    top = m_top;
    bottom = m_bottom;
  }
  int GetSessionStart(int i) const { return m_start[i]; }
  int GetSessionEnd(int i) const { return m_end[i]; }
  // The minute the next strip repaint may start at, -1 for none.
  int GetCachedTick() const { return m_cacheIndex; }

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

 protected:
  void OnDraw(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void ResetScale();
  void BindHelpers(CStockKey* key, CTickModeData* data);
  void ReadSessions();
  // Range, grid prices and label width from the minutes the key holds now.
  void RebuildScale();
  // The rectangle a notification repaints, empty for none.
  CRect ApplyNotify(int type);
  CRect UpdateForTicks();
  // The layout of the client rectangle with the price area over the whole chart area; false when it fails.
  bool Layout(CDC* dc, CTickChartCalcRect::Rects& r) const;
  // The chart area the minutes are placed in: right of the flat piece unless the chart setting is 3.
  CRect PlotArea(const CRect& chart) const;
  int MinuteX(const CStockKey& key, const CRect& plot, int index) const;
  int FirstTickToDraw(const CStockKey& key, const CRect& clip, const CRect& plot) const;

  void Paint(CDC* dc, const CRect& client, const CRect& clip);
  void DrawTimeAxis(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawPriceScale(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawFrames(CDC* dc, const CTickChartCalcRect::Rects& r);
  void DrawPriceData(CDC* dc, const CTickChartCalcRect::Rects& r, const CRect& clip);
  std::string LabelText(int price, bool percent) const;

  int m_start[3] = {-1, -1, -1};
  int m_end[3] = {-1, -1, -1};
  int m_top = 0, m_bottom = 0;
  int m_labels[chartcalc::kPriceLabelSlots] = {};
  int m_labelWidth = 0;
  CTickChartMap m_map;
  CTickChartCalcPrice m_price;
  CTickChartCalcRect m_rect;
  CTickChartCalcTime m_time;
  CTickChartFont m_font;
  int m_cacheIndex = -1;
  int m_cacheX = 0;
  Drawn m_drawn;
};

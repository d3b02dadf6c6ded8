// The chart window's coordinates for the drawing tools: a pixel to the bar and price under it and back, a stored
// point's bar found by its date and time key (on screen or not), the text of a price, and the time-axis strip the
// vertical line runs through.
#include <algorithm>
#include <string>

#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/chartwnd/ToolPointNudge.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

BOOL CTAChartWnd::ToolAreaGeometry(int area, CRect& rect, int& gap, BOOL& logScale) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || area < 0 || area >= chartwnd::kAreaCount || !GetAreaInfo(area, nullptr)) return FALSE;
  CRect client;
  GetClientRect(&client);
  // The tools ask between layouts: the window lays itself out again first, as it would paint (once in a pass over
  // the figures).
  if (TakeToolLayout()) CalcLayout(client);
  rect = m_areaRects[area];
  int first = 0, last = 0;
  GetPaintRange(first, last, gap);
  // Only the main chart's prices may be drawn on a logarithmic scale.
  logScale = area == 0 && data->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  return !rect.IsRectEmpty();
}

int CTAChartWnd::GetAreaFreq(int area) {
  return area >= 0 && GetAreaInfo(area, nullptr) ? CurrentFreq() : -1;
}

BOOL CTAChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  CStockKey* key = GetStockKey();
  if (point == nullptr || out == nullptr || key == nullptr || !ToolAreaGeometry(area, rect, gap, logScale))
    return FALSE;
  return m_taObj->PixelToLogicalPoint(&key->GetAttr(), CurrentFreq(), area, rect, gap, logScale, *point, *out);
}

BOOL CTAChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  if (out == nullptr || point == nullptr || !ToolAreaGeometry(area, rect, gap, logScale)) return FALSE;
  return m_taObj->LogicalPointToPixel(area, rect, gap, logScale, *point, clamp, *out, visible);
}

BOOL CTAChartWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                               int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  CStockKey* key = GetStockKey();
  if (in == nullptr || out == nullptr || key == nullptr) return FALSE;
  ToolNudgeChart chart;
  chart.obj = m_taObj.get();
  chart.attr = &key->GetAttr();
  chart.areaCount = GetChartCount();
  chart.freq = CurrentFreq();
  chart.geometry = [this](int at, CRect& rect, BOOL& logScale) {
    int gap = 0;
    return ToolAreaGeometry(at, rect, gap, logScale);
  };
  chart.scroll = [this](int step) { return Scroll(step); };
  chart.lastShown = [this] { return m_lastVisible; };
  chart.moved = [this] {
    UpdateScrollBar();
    Invalidate(FALSE);
    UpdateWindow();
  };
  return NudgeChartToolPoint(chart, area, *in, *out, dx, dy, newArea, leftTop, leftBottom, nullptr);
}

BOOL CTAChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                  BOOL* visible) {
  if (out == nullptr || freq != CurrentFreq() || GetAreaFreq(area) < 0) return FALSE;
  return m_taObj->StoredToLogicalPoint(freq, date, timeKey, price, *out, visible);
}

BOOL CTAChartWnd::PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out,
                                 BOOL* visible, BOOL /*clamp*/) {
  return PlaceStoredPoint(area, record, point, out, visible);
}

void CTAChartWnd::CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int timeKey1, int date2,
                                       int timeKey2) {
  out.clear();
  CStockKey* key = GetStockKey();
  std::vector<ToolPoint> bars;
  if (key == nullptr || !m_taObj->GetBarPointsBetween(bars, &key->GetAttr(), date1, timeKey1, date2, timeKey2)) return;
  for (const ToolPoint& bar : bars) out.push_back(CTAObj::LogicalOfToolPoint(bar, CurrentFreq()));
}

BOOL CTAChartWnd::FormatAreaValue(int area, double value, std::string& out) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || area < 0 || !GetAreaInfo(area, nullptr)) return FALSE;
  out = CTAObj::FormatScaleValue(key->GetAttr(), value, 0);
  return !out.empty();
}

void CTAChartWnd::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  CStockKey* key = GetStockKey();
  if (point == nullptr || key == nullptr || area < 0 || !GetAreaInfo(area, nullptr)) return;
  if (!m_taObj->FormatToolPointText(&key->GetAttr(), CTAObj::ToolPointOfLogical(*point), out)) out.clear();
}

BOOL CTAChartWnd::MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) {
  return MoveStoredPointByPixels(area, CurrentFreq(), in, out, from, to);
}

void CTAChartWnd::GetTimeAxisStrip(CRect* strip) { *strip = m_timeAxisRect; }

BOOL CTAChartWnd::UpdateBarIndex(int /*area*/, ToolPoint* point) {
  int offset = 0;
  if (point == nullptr || !m_taObj->FindToolBarOffset(point->nDate, point->nTimeKey, offset)) return FALSE;
  // As the figures' anchors count their bars: from the first visible bar, never past the slots.
  point->nBarIndex = m_totalSlots == -1 ? m_firstVisible + offset : std::min(m_firstVisible + offset, m_totalSlots);
  return TRUE;
}

// The two-symbol chart's side of the drawing tools: the tools' points on the main series' bars (a pixel to a bar
// and price and back, a stored point's bar found by its date and time key), the bar indexes of the pane's stored
// figures renewed after a scroll or a new history, and the cursor's value on both value axes.
#include <algorithm>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "data/ToolData.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/model/PaneData.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/chartwnd/ToolAnchorSync.h"
#include "ta/chartwnd/ToolPointNudge.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspConstants.h"
#include "ta/objects/InspItem.h"

using namespace compare;

BOOL CDuelChartWnd::ToolGeometry(int area, CRect& rect, int& gap, BOOL& logScale) const {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || area != 0 || !m_loaded || m_plotRect.IsRectEmpty() || m_mainObj == nullptr) return FALSE;
  rect = m_plotRect;
  gap = m_edgeMargin;
  logScale = data->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  return TRUE;
}

BOOL CDuelChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  CStockKey* key = GetStockKey();
  if (point == nullptr || out == nullptr || key == nullptr || !ToolGeometry(area, rect, gap, logScale)) return FALSE;
  return m_mainObj->PixelToLogicalPoint(&key->GetAttr(), Frequency(), area, rect, gap, logScale, *point, *out);
}

BOOL CDuelChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp,
                                     BOOL* visible) {
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  if (out == nullptr || point == nullptr || !ToolGeometry(area, rect, gap, logScale)) return FALSE;
  return m_mainObj->LogicalPointToPixel(area, rect, gap, logScale, *point, clamp, *out, visible);
}

BOOL CDuelChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                    BOOL* visible) {
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  if (out == nullptr || freq != Frequency() || !ToolGeometry(area, rect, gap, logScale)) return FALSE;
  return m_mainObj->StoredToLogicalPoint(freq, date, timeKey, price, *out, visible);
}

BOOL CDuelChartWnd::PlaceOffscreen(int area, const ToolData* record, const ToolPoint* point, CPoint* out,
                                   BOOL* visible, BOOL /*clamp*/) {
  return PlaceStoredPoint(area, record, point, out, visible);
}

BOOL CDuelChartWnd::MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) {
  return MoveStoredPointByPixels(area, Frequency(), in, out, from, to);
}

BOOL CDuelChartWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                                 int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  CStockKey* key = GetStockKey();
  if (in == nullptr || out == nullptr || key == nullptr || !m_loaded) return FALSE;
  ToolNudgeChart chart;
  chart.obj = m_mainObj.get();
  chart.attr = &key->GetAttr();
  chart.areaCount = GetAreaCount();
  chart.freq = Frequency();
  chart.geometry = [this](int at, CRect& rect, BOOL& logScale) {
    int gap = 0;
    return ToolGeometry(at, rect, gap, logScale);
  };
  chart.scroll = [this](int step) { return StepScroll(step); };
  chart.lastShown = [this] { return m_lastShown; };
  // The scroll bar followed the scroll.
  chart.moved = [this] {
    Invalidate(FALSE);
    UpdateWindow();
  };
  if (!NudgeChartToolPoint(chart, area, *in, *out, dx, dy, newArea, leftTop, leftBottom, nullptr)) return FALSE;
  UpdateAtLatest(area, out->nDate, out->nBarOffset);
  return TRUE;
}

void CDuelChartWnd::UpdateAtLatest(int /*area*/, int /*date*/, int /*index*/) {
  SetAtLatest(m_loaded && m_lastShown >= m_mainObj->GetBarCount() - 1 ? TRUE : FALSE);
}

void CDuelChartWnd::CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int timeKey1, int date2,
                                         int timeKey2) {
  out.clear();
  CStockKey* key = GetStockKey();
  std::vector<ToolPoint> bars;
  if (key == nullptr || !m_loaded ||
      !m_mainObj->GetBarPointsBetween(bars, &key->GetAttr(), date1, timeKey1, date2, timeKey2))
    return;
  for (const ToolPoint& bar : bars) out.push_back(CTAObj::LogicalOfToolPoint(bar, Frequency()));
}

BOOL CDuelChartWnd::FormatAreaValue(int area, double value, std::string& out) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || area != 0 || !GetAreaInfo(area, nullptr)) return FALSE;
  out = CTAObj::FormatScaleValue(key->GetAttr(), value, 0);
  return !out.empty();
}

void CDuelChartWnd::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  CStockKey* key = GetStockKey();
  if (point == nullptr || key == nullptr || area != 0 || !m_loaded) return;
  if (!m_mainObj->FormatToolPointText(&key->GetAttr(), CTAObj::ToolPointOfLogical(*point), out)) out.clear();
}

BOOL CDuelChartWnd::UpdateBarIndex(int /*area*/, ToolPoint* point) {
  int offset = 0;
  if (point == nullptr || !m_loaded || !m_mainObj->FindToolBarOffset(point->nDate, point->nTimeKey, offset))
    return FALSE;
  // As the figures count their bars: from the first shown slot, never past the slots there are.
  point->nBarIndex = std::min(m_firstShown + offset, m_totalSlots);
  return TRUE;
}

void CDuelChartWnd::RemapToolData(BOOL newHistory) {
  CPaneData* page = GetPaneData();
  CStockKey* key = GetStockKey();
  if (page == nullptr || page->GetToolDataCount() == 0 || !m_loaded || key == nullptr) return;
  const CStockAttr* attr = &key->GetAttr();
  ToolAnchorRules rules;
  rules.freq = Frequency();
  rules.bars = m_mainObj->GetBarCount();
  // The bars the series grew by since the figures were placed: a point whose bar is not loaded moves with them.
  rules.historyBars = std::max(rules.bars - m_toolBaseBars, 0);
  // A point found by its date takes its bar; one not found keeps its place when it has no value to move.
  rules.place = [this](ToolPoint& point) { return UpdateBarIndex(0, &point) != FALSE || point.dPrice == 0; };
  rules.settle = [this, attr](ToolPoint& point) { m_mainObj->ResolveAnchorDate(attr, m_firstShown, point); };
  // The figures as the page holds them stay where the page put them after new history.
  SyncStoredToolAnchors(page, newHistory, rules);
  m_toolBaseBars = rules.bars;
}

int CDuelChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr || area != 0 || !m_loaded) return 0;
  lines.clear();
  // The series are lines of closes.
  const size_t most = static_cast<size_t>(inspector::kMaxItems);
  m_mainObj->AppendInspectorLines(&key->GetAttr(), area, point, kchart::kStyleCloseLine, most, lines);
  if (HasCompareSeries()) {
    // The compare series reads the point's height on its own scale.
    ToolPoint onCompare = point;
    onCompare.dPrice = CompareValueAt(point.dPrice);
    m_compareObj->AppendInspectorLines(&m_compareKey->GetAttr(), area, onCompare, kchart::kStyleCloseLine, most,
                                       lines);
  }
  return static_cast<int>(lines.size());
}

double CDuelChartWnd::CompareValueAt(double value) const {
  CKChartModeData* data = GetKModeData();
  const bool log = data != nullptr && data->GetCoord() == kchart::kCoordLog;
  const CRect slots = CTAObj::GetBarSlotRect(m_plotRect, m_edgeMargin);
  const int y =
      CTAObj::ValueToY(value, slots.top, slots.bottom, m_mainObj->GetAreaMax(0), m_mainObj->GetAreaMin(0), log);
  return CTAObj::YToValue(slots.top, slots.bottom, y, m_compareObj->GetAreaMax(0), m_compareObj->GetAreaMin(0), log);
}

// ---- the cursor's value on both axes ------------------------------------------------------------------------

BOOL CDuelChartWnd::MarkBar(const ToolPoint& point, int freq, int area) {
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  const BOOL shown = point.nDate > 0 &&
                             StoredToLogical(area, freq, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible) &&
                             visible
                         ? TRUE
                         : FALSE;
  // The marked point's value shows beside both axes, on each series' scale.
  ShowCursorValues(area, point.dPrice, shown);
  return shown;
}

void CDuelChartWnd::ShowCursorValues(int area, double value, BOOL show) {
  m_cursorArea = area;
  m_cursorValue = value;
  m_cursorShown = show;
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  CRect rect;
  int gap = 0;
  BOOL logScale = FALSE;
  const bool placed = show && key != nullptr && data != nullptr && ToolGeometry(area, rect, gap, logScale);
  if (!placed) {
    HideCursorValues();
    return;
  }
  const CRect slots = CTAObj::GetBarSlotRect(rect, gap);
  const bool log = logScale != FALSE;
  const int y = CTAObj::ValueToY(value, slots.top, slots.bottom, m_mainObj->GetAreaMax(0), m_mainObj->GetAreaMin(0),
                                 log);
  const CFontRef font = data->GetSmallerFontRef(kDuelLabelFontKind);
  BOOL changed = FALSE;
  const auto place = [&](CToolYValueWnd& label, const CRect& axis, const std::string& text, bool rightAxis) {
    if (axis.IsRectEmpty()) return;
    // Beside its axis: the main value from the right axis' left edge, held inside that axis; the compare value
    // ending at the left axis' right edge.
    changed = label.ShowTextAt(text, font, [&](CSize size) {
      const int left = rightAxis ? std::min(axis.left, axis.right - size.cx) : axis.right - size.cx;
      return CPoint(left, y - size.cy / 2);
    }) || changed;
  };
  place(m_rightValueLabel, m_rightAxisRect, CTAObj::FormatScaleValue(key->GetAttr(), value, 0), true);
  if (HasCompareSeries()) {
    // The left axis reads the compare series' scale at the same height.
    place(m_leftValueLabel, m_leftAxisRect, CTAObj::FormatScaleValue(m_compareKey->GetAttr(), CompareValueAt(value), 0),
          false);
  } else {
    place(m_leftValueLabel, m_leftAxisRect, CTAObj::FormatScaleValue(key->GetAttr(), value, 0), false);
  }
  if (changed) UpdateWindow();
}

void CDuelChartWnd::HideCursorValues() {
  m_leftValueLabel.HideLabel();
  m_rightValueLabel.HideLabel();
}

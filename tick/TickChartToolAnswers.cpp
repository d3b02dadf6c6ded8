// The intraday chart's answers to the drawing tools in the tools' own terms: a pixel to the tick under it and
// back, a stored point (the trading date and the tick) found again, its bar index, the frequency of an area, the
// inspector's lines at a tick and whether an inspected tick is on screen. The chart's own tick points do the work.
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/objects/InspItem.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"

namespace {

// A stored tool point of a tick chart keys its tick by the tick's index of the day.
CToolLogicPoint ToLogical(const TickToolPoint& point, int time) {
  CToolLogicPoint out;
  out.nBarOffset = point.absIndex;
  out.nTimeKey = point.absIndex;
  out.nDate = point.date;
  out.nTime = time;
  out.dPrice = point.value;
  out.nBarValue1 = point.open;
  out.nBarValue2 = point.high;
  out.nBarValue3 = point.low;
  out.nBarValue4 = point.close;
  return out;
}

}  // namespace

int CTickChartWnd::ToolTimeOf(const TickToolPoint& point) const {
  const int time = GetTickField(GetStockKey(), m_nTickFreq, point.absIndex, kTickFieldTime);
  return time == kChartMissing || time < 0 ? 0 : time;
}

int CTickChartWnd::GetAreaFreq(int area) {
  return area >= kChartAreaPrice && area <= kChartAreaLast && GetAreaInfo(area, nullptr) ? CFrequencyUtility::kTick
                                                                                          : -1;
}

BOOL CTickChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  TickToolPoint found;
  if (point == nullptr || out == nullptr || !PointToToolPoint(area, *point, found) || found.date == 0) return FALSE;
  *out = ToLogical(found, ToolTimeOf(found));
  return TRUE;
}

BOOL CTickChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp,
                                     BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  TickToolPoint at;
  if (out == nullptr || point == nullptr || !MakeToolPoint(area, point->nDate, point->nBarOffset, point->dPrice, at,
                                                           nullptr))
    return FALSE;
  BOOL inside = FALSE;
  CPoint pixel;
  if (!ToolPointToPointEx(area, pixel, at, clamp, &inside) && !clamp) return FALSE;
  *out = pixel;
  if (visible != nullptr) *visible = inside;
  return TRUE;
}

BOOL CTickChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                    BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  TickToolPoint at;
  // A figure of another trading day or of a minute chart has no place on this chart.
  if (out == nullptr || !CFrequencyUtility::IsTick(freq) || !MakeToolPoint(area, date, timeKey, price, at, nullptr))
    return FALSE;
  *out = ToLogical(at, ToolTimeOf(at));
  if (visible != nullptr) *visible = IsToolPointVisible(at, freq, area) ? TRUE : FALSE;
  return TRUE;
}

BOOL CTickChartWnd::UpdateBarIndex(int /*area*/, ToolPoint* point) {
  if (point == nullptr) return FALSE;
  point->nBarIndex = point->nTimeKey;
  return TRUE;
}

int CTickChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  lines.clear();
  TickToolPoint at;
  if (!MakeToolPoint(area, point.nDate, point.nTimeKey, point.dPrice, at, nullptr)) return 0;
  std::vector<InspectorRow> rows;
  GetInspectorRows(area, at, rows);
  const CColorSet* colors = GetWndColorSet(this);
  for (const InspectorRow& row : rows)
    lines.push_back(CInspectItem{row.label, row.value, colors != nullptr ? colors->GetColor(row.color) : 0, {}});
  return static_cast<int>(lines.size());
}

BOOL CTickChartWnd::MarkBar(const ToolPoint& point, int freq, int area) {
  TickToolPoint at;
  return MakeToolPoint(area, point.nDate, point.nTimeKey, point.dPrice, at, nullptr) &&
                 IsToolPointVisible(at, freq, area)
             ? TRUE
             : FALSE;
}

void CTickChartWnd::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  TickToolPoint at;
  if (point == nullptr || !MakeToolPoint(area, point->nDate, point->nTimeKey, point->dPrice, at, nullptr)) return;
  GetToolPointText(area, at, out);
}

BOOL CTickChartWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                                 int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  TickToolPoint at;
  if (in == nullptr || out == nullptr || !MakeToolPoint(area, in->nDate, in->nTimeKey, in->dPrice, at, nullptr))
    return FALSE;
  CPoint reached;
  BOOL down = FALSE, up = FALSE;
  int next = area;
  const BOOL moved = StepToolPoint(area, at, reached, dx, dy, &next, &down, &up);
  if (newArea != nullptr) *newArea = next;
  if (leftTop != nullptr) *leftTop = up;
  if (leftBottom != nullptr) *leftBottom = down;
  // Out through an edge the point goes on in the next area, which the tool converts itself.
  if (!moved && !up && !down) return FALSE;
  *out = ToLogical(at, ToolTimeOf(at));
  return TRUE;
}

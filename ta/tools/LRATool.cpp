#include "ta/tools/LRATool.h"

#include <cmath>
#include <cstdlib>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Wnd.h"

namespace {
// The main chart type that draws only closes.
constexpr int kLRACloseChartType = 0;
// A point less than this far beside the range's first or last bar hits the figure.
constexpr int kLRARangeHitPixels = 3;

struct Pixel {
  double x, y;
};

}  // namespace

int CLRATool::GetToolType() const { return kToolTypeRegression; }

int CLRATool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return IsMainAreaMouse(pane, x, y) ? OnMouseTwoPoint(pane, message, x, y) : kToolResultNone;
}

int CLRATool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return IsMainAreaKey(pane) ? OnKeyTwoPoint(pane, message, wParam, TRUE) : kToolResultNone;
}

BOOL CLRATool::ComputeChannel(CToolPaneBase* pane, const ToolData& record, const CRect& area, Channel& out) {
  if (pane == nullptr || pane->GetBarWidth() <= 0) return FALSE;
  const int areaIndex = pane->ParseAreaKey(record.strAreaKey, TRUE);
  if (areaIndex < 0) return FALSE;
  // The earlier point starts the range, whichever was placed first.
  ToolPoint a = record.points[0], b = record.points[1];
  if (a.nDate > b.nDate || (a.nDate == b.nDate && a.nTimeKey > b.nTimeKey)) std::swap(a, b);
  std::vector<CToolLogicPoint> bars;
  pane->CollectLogicalPoints(bars, a.nDate, a.nTimeKey, b.nDate, b.nTimeKey);
  if (bars.size() < 2) return FALSE;
  std::vector<Pixel> closes, highs, lows;
  for (const CToolLogicPoint& bar : bars) {
    const int values[3] = {bar.nBarValue4, bar.nBarValue2, bar.nBarValue3};
    std::vector<Pixel>* into[3] = {&closes, &highs, &lows};
    for (int i = 0; i < 3; ++i) {
      CToolLogicPoint at = bar;
      at.dPrice = values[i];
      CPoint pixel;
      BOOL visible = FALSE;
      if (!pane->LogicalToPixelEx(areaIndex, &pixel, &at, FALSE, &visible)) return FALSE;
      into[i]->push_back(Pixel{double(pixel.x), double(pixel.y)});
    }
  }
  const double n = static_cast<double>(closes.size());
  double sx = 0, sy = 0;
  for (const Pixel& p : closes) {
    sx += p.x;
    sy += p.y;
  }
  const double mx = sx / n, my = sy / n;
  double cov = 0, var = 0;
  for (const Pixel& p : closes) {
    cov += (p.x - mx) * (p.y - my);
    var += (p.x - mx) * (p.x - mx);
  }
  // The sample covariance over the sample variance: the (n - 1) of both cancel.
  if (var == 0) return FALSE;
  const double slope = cov / var;
  const double intercept = my - slope * mx;
  const bool closesOnly = pane->GetMainChartType() == kLRACloseChartType;
  // The channel's lines pass through the bar farthest above the line (smallest y - slope x) and below it; ties
  // keep the earliest bar.
  const auto extreme = [&](const std::vector<Pixel>& points, bool upper) {
    double best = points[0].y - slope * points[0].x;
    for (const Pixel& p : points) {
      const double d = p.y - slope * p.x;
      if (upper ? d < best : d > best) best = d;
    }
    return best;
  };
  const double intercepts[3] = {intercept, extreme(closesOnly ? closes : highs, true),
                                extreme(closesOnly ? closes : lows, false)};
  for (int i = 0; i < 3; ++i) {
    out.lines[i][0] = CPoint(area.left, static_cast<int>(slope * area.left + intercepts[i]));
    out.lines[i][1] = CPoint(area.right, static_cast<int>(slope * area.right + intercepts[i]));
  }
  out.firstX = static_cast<int>(closes.front().x);
  out.lastX = static_cast<int>(closes.back().x);
  return TRUE;
}

BOOL CLRATool::InRange(CToolPaneBase* pane, const ToolData& record, const CRect& area) {
  CPoint first, second;
  BOOL anyVisible = FALSE, bothVisible = FALSE;
  if (!RecordEnds(pane, record, first, second, anyVisible, &bothVisible) || !bothVisible) return FALSE;
  return first.x >= area.left && first.x <= area.right && second.x >= area.left && second.x <= area.right ? TRUE
                                                                                                          : FALSE;
}

void CLRATool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  Channel channel;
  if (!FindArea(pane, *record, TRUE, area, rect) || !InRange(pane, *record, rect) ||
      !ComputeChannel(pane, *record, rect, channel))
    return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen dotted(PS_DOT, 1, pen.Color());
  CPen* old = dc->SelectObject(&pen);
  for (const auto& line : channel.lines)
    DrawSegment(dc, line[0].x, line[0].y, line[1].x, line[1].y, FALSE, &rect);
  dc->SelectObject(&dotted);
  for (int x : {channel.firstX, channel.lastX}) DrawSegment(dc, x, rect.top, x, rect.bottom, FALSE, &rect);
  dc->SelectObject(old);
}

BOOL CLRATool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                         const CRect& areaRect) {
  Channel channel;
  if (!InRange(pane, record, areaRect) || areaRect.IsRectEmpty() || !areaRect.PtInRect(point) ||
      !ComputeChannel(pane, record, areaRect, channel))
    return FALSE;
  for (const auto& line : channel.lines)
    if (NearSegment(line[1].x - line[0].x, line[1].y - line[0].y, line[0].x, line[0].y, point.x, point.y))
      return TRUE;
  return std::abs(point.x - channel.firstX) < kLRARangeHitPixels || std::abs(point.x - channel.lastX) < kLRARangeHitPixels
             ? TRUE
             : FALSE;
}

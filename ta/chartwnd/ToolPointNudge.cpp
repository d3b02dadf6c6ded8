#include "ta/chartwnd/ToolPointNudge.h"

#include "data/ToolData.h"
#include "pages/tools/ToolLogicPoint.h"
#include "ta/kchart/KReadoutTypes.h"
#include "ta/kchart/TAObj.h"

BOOL NudgeChartToolPoint(const ToolNudgeChart& chart, int area, const CToolLogicPoint& in, CToolLogicPoint& out, int dx,
                         int dy, int* newArea, BOOL* leftTop, BOOL* leftBottom, BOOL* atEnd) {
  CRect rect;
  BOOL logScale = FALSE;
  if (chart.obj == nullptr || chart.attr == nullptr || !chart.geometry(area, rect, logScale)) return FALSE;
  ToolPoint old;
  old.nDate = in.nDate;
  old.nTimeKey = in.nTimeKey;
  old.dPrice = in.dPrice;
  old.nBarIndex = in.nBarOffset;
  ToolNudge move;
  move.barStep = dx;
  move.pixelStep = dy;
  ToolPoint moved;
  if (!chart.obj->NudgeToolPoint(chart.attr, area, chart.areaCount, rect, old, moved, move, logScale)) return FALSE;
  BOOL end = move.atEnd;
  if (dx != 0 && move.status != kToolNudgeMoved) {
    // At an edge of the shown bars the chart scrolls by the step, and the point is the bar now at its place.
    const int lastBefore = chart.lastShown();
    if (!chart.scroll(dx)) return FALSE;
    // The step asked again without a step: the object tells a point from its result by comparing them, so
    // the two are kept apart.
    ToolNudge still;
    ToolPoint placed;
    if (!chart.geometry(area, rect, logScale) ||
        !chart.obj->NudgeToolPoint(chart.attr, area, chart.areaCount, rect, moved, placed, still, logScale))
      return FALSE;
    moved = placed;
    end = still.atEnd;
    if (chart.lastShown() != lastBefore && chart.moved) chart.moved();
  }
  out = CTAObj::LogicalOfToolPoint(moved, chart.freq);
  if (newArea != nullptr) *newArea = move.nextArea;
  if (leftTop != nullptr) *leftTop = move.hitTop;
  if (leftBottom != nullptr) *leftBottom = move.hitBottom;
  if (atEnd != nullptr) *atEnd = end;
  return TRUE;
}

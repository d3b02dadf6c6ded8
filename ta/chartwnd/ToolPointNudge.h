#pragma once
// Moving a drawing tool's point by the keyboard on a chart drawn by a chart object: a bar step that runs into
// the edge of the shown bars scrolls the chart by the step, and the point becomes the bar now at its place.
// The K-line chart and the two-symbol chart share this.

#include <functional>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CStockAttr;
class CTAObj;
struct CToolLogicPoint;

struct ToolNudgeChart {
  CTAObj* obj = nullptr;
  const CStockAttr* attr = nullptr;
  int areaCount = 0;
  int freq = 0;
  // The area's rectangle the object reckons in, laid out anew after a scroll; FALSE without one.
  std::function<BOOL(int area, CRect& rect, BOOL& logScale)> geometry;
  // Scrolls the shown bars by a step; FALSE when the chart could not.
  std::function<BOOL(int step)> scroll;
  // The last shown slot, which tells whether a scroll moved the view.
  std::function<int()> lastShown;
  // The view moved: the scroll bar and the picture follow.
  std::function<void()> moved;
};

// The point moved dx bars and dy pixels; newArea, leftTop and leftBottom (each may be null) tell where a vertical
// move left its area, atEnd whether the point stands on the last bar. FALSE when the point could not move.
BOOL NudgeChartToolPoint(const ToolNudgeChart& chart, int area, const CToolLogicPoint& in, CToolLogicPoint& out, int dx,
                         int dy, int* newArea, BOOL* leftTop, BOOL* leftBottom, BOOL* atEnd);

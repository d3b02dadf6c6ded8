#pragma once
// CTickBAChartBase: what the tick pane's two bid/ask charts (the day's totals by minute, the opening values by day)
// share as windows of two value areas: the floating time (or date) and value labels of the drawing tools, the
// areas' keys and hit test over the rectangles and ranges each chart gives, the mouse that makes the chart the
// pane's tool host and a double click in the plot that switches the inspector, and keys that do nothing here.

#include <string>

#include "pages/tools/ToolYValueWnd.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"

struct CToolLogicPoint;

class CTickBAChartBase : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickBAChartBase, CTickChildWnd)
  CTickBAChartBase() = default;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL IsChartWnd() override { return TRUE; }

  // ---- the two areas the tools ask about -------------------------------------------------------------------------
  unsigned GetToolFlags() const override;
  int GetAreaCount() const override { return 2; }
  // "0" and "1"; -1 for another area.
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }
  // The first of areas 0 and 1 holding the point; areaInfo (optional) a CRect that takes the area's rectangle.
  int HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const override;
  BOOL GetAreaInfo(int area, void* areaInfo) const override;
  BOOL SupportsInspector() const override { return TRUE; }
  // While a tool is in use here, the cursor labels follow the mouse over either area.
  int OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) override;

  const CToolYValueWnd& GetTimeLabel() const { return m_timeLabel; }
  const CToolYValueWnd& GetValueLabel() const { return m_valueLabel; }

 protected:
  // An area's rectangle and value range; false for an area the chart does not show now.
  virtual bool AreaOf(int /*area*/, CRect& /*rect*/, double& /*low*/, double& /*high*/) const { return false; }
  // Shows the cursor labels at a tool point of an area, or hides them when shown is FALSE.
  virtual void FollowCursor(int /*area*/, const CToolLogicPoint& /*point*/, BOOL /*shown*/) {}
  // The plot a double click switches the inspector in.
  virtual CRect GetInspectorToggleRect() const { return CRect(); }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

  CToolYValueWnd m_timeLabel;
  CToolYValueWnd m_valueLabel;
};

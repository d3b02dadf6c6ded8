#pragma once
// CTimeSectionTool: the time section (type 20), a stretch of bars marked in the main chart by an inverted band
// between two points. It is never stored: when the band is placed, the main frame's section bar opens the
// period page of the chart's symbol from the band's first date to its last.

#include <string>

#include "platform/ui/Rect.h"
#include "ta/tools/LineToolBase.h"

class CTimeSectionTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  // The placing picture: the area's columns between the two ends inverted.
  BOOL DrawFeedback(CToolPaneBase* pane, ToolData* record, CDC* dc, int x1, int y1, int x2, int y2, const CRect* area,
                    BOOL erase, BOOL draw) override;

  // The band the placing picture inverted last (empty before one and after a reset).
  const CRect& GetBand() const { return m_band; }
  // A YYYYMMDD date as the period page is asked for it, "yyyy-mm-dd"; empty for no date.
  static std::string PageDate(int date);

 protected:
  // A section has two ends, though no stored figure of its type has handles.
  BOOL PlacesTwoPoints() const override;
  // Opens the period page of the band just placed; the figure itself is never stored.
  BOOL FinishFigure(CToolPaneBase* pane, ToolData& record) override;
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

 private:
  CRect m_band;
};

#pragma once
// CLineToolBase: what the four straight-line tools share: their kinds (the figure tools' 0x3006), their reset
// (they track with the capture) and the frame of their hit test: the record's area by its key, its frequency
// unless any is asked for, and the removal notice (-1, -1) that always hits.

#include "pages/tools/BaseTool.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Rect.h"

class CLineToolBase : public CBaseTool {
 public:
  CLineToolBase();

  int GetKindFlags() const override;
  BOOL Reset() override;
  BOOL HitTest(CToolPaneBase* pane, CPoint* point, const ToolData* record, BOOL anyFreq, BOOL wide) override;

 protected:
  // The tool's own test of a point against a record whose area (index and rectangle) was found.
  virtual BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                         const CRect& areaRect) = 0;
  // The record's area index and rectangle; FALSE when the key names no area of the pane.
  static BOOL FindArea(CToolPaneBase* pane, const ToolData& record, BOOL wide, int& area, CRect& rect);
  // The tools that start only in the main chart (the regression, the time section): a mouse message is theirs
  // when its point lies in area 0 or a figure of theirs is under way (the pane holds the capture); a key message
  // when the cursor lies in area 0.
  static BOOL IsMainAreaMouse(CToolPaneBase* pane, int x, int y);
  static BOOL IsMainAreaKey(CToolPaneBase* pane);
  // The two ends of a stored record in pixels (unclamped); FALSE when either does not convert.
  BOOL RecordEnds(CToolPaneBase* pane, const ToolData& record, CPoint& first, CPoint& second, BOOL& anyVisible,
                  BOOL* bothVisible = nullptr);
  // A stored record's area (index and rectangle) and its two ends in pixels, both visible: what a figure of two
  // points needs to be drawn. FALSE otherwise.
  BOOL DrawnEnds(CToolPaneBase* pane, const ToolData& record, int& area, CRect& rect, CPoint& first, CPoint& second);
  // What a figure of two points is drawn with: DrawnEnds' area and ends, the record's pen and the dotted pen of its
  // colour the figure's guides take.
  struct DrawnFigure {
    int area = -1;
    CRect rect;
    CPoint first, second;
    CPen pen;
    CPen dotted;
  };
  // The figure of a record about to be drawn; FALSE when there is nothing to draw (no device, no record, an end
  // out of view).
  BOOL PrepareFigure(CToolPaneBase* pane, CDC* dc, const ToolData* record, DrawnFigure& figure);
  // The two ends of a record to test a point against: at least one visible, the point in the non-empty area.
  BOOL EndsToTest(CToolPaneBase* pane, const CPoint& point, const ToolData& record, const CRect& areaRect,
                  CPoint& first, CPoint& second);
  // The ends of the line through a point with a direction, cut at the rectangle's edges.
  static void ExtendedLineEnds(CPoint through, int dx, int dy, const CRect& rect, CPoint& from, CPoint& to);
  // That line drawn with the selected pen, clipped to the rectangle.
  static void DrawExtendedLine(CDC* dc, CPoint through, int dx, int dy, const CRect& rect, BOOL invert = FALSE);
};

#pragma once
// CBaseTool: the base of every concrete drawing tool. It keeps the snapping state and the record last reported
// while dragging, gives the tools their default colours from the pane's colour set, and completes a placed figure
// by storing its record in the pane's page data (SaveFigure).

#include "pages/tools/Tool.h"

class CBaseTool : public CTool {
 public:
  CBaseTool();

  int GetKindFlags() const override;
  BOOL Reset() override;
  void Activate(BOOL on) override;
  void OnBindPane(CToolPaneBase* pane, BOOL bind) override;
  BOOL EraseFeedback() override;
  void Deactivate(CToolPaneBase* pane, int value) override;

  // 23. The colour of an index of the colour set the pane draws with (269 to 280 the line tools' default line
  // colours, 281 the cross-hair, 288 to 292 the shapes' and the modify tool's).
  virtual COLORREF GetToolColor(CToolPaneBase* pane, int index);
  // 24. Whether the pane's list already holds an equal figure, which is then not stored again.
  virtual BOOL IsAlreadyStored(CToolPaneBase* /*pane*/, const ToolData* /*record*/) { return FALSE; }
  // 25. Draws the rubber band of the record between two pixel points.
  virtual BOOL DrawFeedback(CToolPaneBase* /*pane*/, ToolData* /*record*/, CDC* /*dc*/, int /*x1*/, int /*y1*/,
                            int /*x2*/, int /*y2*/, const CRect* /*area*/, BOOL /*erase*/, BOOL /*draw*/) {
    return TRUE;
  }

  // Completes a placed figure: the record takes its type's default colours (line tools 268 + type, rectangle
  // 288 and 292, circle 289 and 291) and joins the pane's page data. FALSE without page data.
  BOOL SaveFigure(CToolPaneBase* pane, const ToolData& record);
  // The default line and fill colours of a type in the pane's colour set; kToolDefaultColor where it has none.
  void GetTypeColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill);

 protected:
  BOOL m_bSnapped = FALSE;
  CPoint m_ptSnap{kToolNoPoint, kToolNoPoint};
  int m_nSnapMode = 0;
  ToolData m_prevData;
};

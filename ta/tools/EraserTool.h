#pragma once
// CEraserTool: the eraser (type 14). One click, or Enter or Space at the cursor, deletes every stored figure under
// the point: the figures of the area there and those drawn by the normalised area key (vertical lines) wherever
// they were placed; the change is stored and the other panes showing the symbol hear of it.

#include "pages/tools/BaseTool.h"

class CEraserTool : public CBaseTool {
 public:
  CEraserTool();

  int GetKindFlags() const override;
  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;

 private:
  // Erases at a point of the pane: FALSE when no area lies there.
  BOOL EraseAt(CToolPaneBase* pane, CPoint point);
};

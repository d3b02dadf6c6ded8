#pragma once
// CKBCmdToggleInspectorTool: switches a pane between the inspector tool, which follows a chart point and shows
// its values, and the modify tool, and tells the pane's main frame which tool is now current.

#include "pages/modules/KBCmdInterface.h"

class CKBCmdToggleInspectorTool : public CKBCmdInterface {
 public:
  // target: any pane window. Nothing happens without the main frame's tool manager or the pane's tool host.
  // The current tool ends on the tool host; the inspector becomes current, or the modify tool when the
  // inspector was; the main frame hears WM_PANE_CHILD_CMD with the new tool type and 1.
  void Execute(CWnd* target) override;
};

// The drawing-property commands of the chart window base: the colour and line dialogs of the selected drawing.
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/tools/ModifyTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgConstants.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TABaseWnd.h"

BOOL CTABaseWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == chartwnd::kCmdToolColor || id == chartwnd::kCmdToolLine) {
    EditSelectedDrawing(id);
    return TRUE;
  }
  return CToolPaneBase::OnCommand(wParam, lParam);
}

void CTABaseWnd::EditSelectedDrawing(UINT command) {
  CToolMgr* mgr = GetToolMgr();
  // Properties belong to a selection: while a drawing tool is active there is none to edit.
  if (mgr == nullptr || mgr->GetCurToolType() != kToolTypeNone) return;
  auto* modify = dynamic_cast<CModifyTool*>(mgr->GetCurTool().get());
  if (modify == nullptr || modify->GetSelectedWnd() != this) return;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  ToolStyle style;
  int kind = 0;
  if (!modify->GetSelectedStyle(style, kind)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTABaseWnd::EditSelectedDrawing the selected drawing is gone");
    return;
  }
  if (command == chartwnd::kCmdToolLine) {
    CToolLineDlg dlg(style, this);
    if (dlg.DoModal() != IDOK) return;
    style = dlg.GetStyle();
  } else {
    int line = -1;
    int fill = -1;
    modify->GetKindColors(kind, line, fill);
    CToolColorDlg dlg(style, kind, line, fill, this);
    if (dlg.DoModal() != IDOK) return;
    style = dlg.GetStyle();
  }
  if (modify->WriteSelectedStyle(style)) Invalidate(FALSE);
}

// The drawing-property commands of the chart window base: the colour and line dialogs of the selected drawing.
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgConstants.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/tools/ModifyTool.h"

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
  ToolLineStyle line;
  int kind = 0;
  if (!modify->GetSelectedStyle(line, kind)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTABaseWnd::EditSelectedDrawing the selected drawing is gone");
    return;
  }
  if (command == chartwnd::kCmdToolLine) {
    CToolLineDlg dlg(this);
    dlg.SetLineStyle(line);
    if (dlg.DoModal() != IDOK) return;
    dlg.GetLineStyle(line);
  } else {
    COLORREF defaultLine = kToolDefaultColor;
    COLORREF defaultFill = kToolDefaultColor;
    modify->GetTypeDefaultColors(kind, defaultLine, defaultFill);
    CToolColorDlg dlg(this);
    dlg.SetColors(line);
    dlg.SetDefaultColors(defaultLine, defaultFill);
    // Only rectangles and circles are filled.
    dlg.m_bFillAllowed = kind == kToolTypeRectangle || kind == kToolTypeCircle ? TRUE : FALSE;
    if (dlg.DoModal() != IDOK) return;
    dlg.GetColors(line);
  }
  if (modify->WriteSelectedStyle(line)) Invalidate(FALSE);
}

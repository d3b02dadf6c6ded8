/*
 * Adapts the small K chart to the Hong Kong page by putting the page's rules for drawing tools in
 * front of the base window's handlers. Mouse and show messages go through the shared module
 * helpers first, and the base class still does the charting. Frequency changes and activation as
 * tool host both end by placing the current tool on the newest bar.
 */
#include "tick/kwnd/TickKHKModuleWnd.h"

#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "ta/kchart/TAObj.h"
#include "tick/HKModulePane.h"
#include "tick/TickModeData.h"

CWnd* CTickKHKModuleWnd::GetParentPane() const { return FindPaneAboveHKPage(*this); }

BOOL CTickKHKModuleWnd::IsFrameWithPage() const { return IsHKModuleFrameWithPage(*this); }

void CTickKHKModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  // A press the helper turns down goes no further, so the base window never sees it.
  if (!OnHKModuleChartPress(*this)) return;
  CTickKWnd::OnLButtonDown(flags, point);
}

void CTickKHKModuleWnd::OnMouseMove(UINT flags, CPoint point) {
  if (HKModuleChartTakesMoves(*this)) CTickKWnd::OnMouseMove(flags, point);
}

LRESULT CTickKHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) OnHKModuleChartShown(*this, wParam != 0 ? TRUE : FALSE);
  // The frequency button is a button, not part of the chart: a drawing tool's cursor stops at its edge.
  if (message == WM_SETCURSOR && IsOverFreqButton(reinterpret_cast<HWND>(wParam))) {
    // Returning TRUE ends the cursor handling; passing the message on would let the base window
    // choose another cursor.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  return CTickKWnd::WindowProc(message, wParam, lParam);
}

BOOL CTickKHKModuleWnd::IsOverFreqButton(HWND under) const {
  const CKVIconButton* button = GetFreqButton();
  // The null test on the window keeps a missing handle from matching a button that has no window
  // yet.
  return button != nullptr && under != nullptr && under == button->GetSafeHwnd() ? TRUE : FALSE;
}

void CTickKHKModuleWnd::OnFreqCommand(UINT command) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CToolMgr* tools = GetToolMgr();
  if (key == nullptr || data == nullptr || tools == nullptr) return;
  // Asked once, before the capture is released, so that the release and the later hand-back rest
  // on the same answer.
  const bool ours = tools->CurToolBelongsTo(this) != FALSE;
  if (ours) ReleaseToolCapture();
  const int freq = CFrequencyUtility::SwitchFrequencyType(command);
  // A command that maps to 0 or to the current frequency skips the reload, yet the capture has
  // been released and the window is still repainted.
  if (freq != 0 && freq != ResolveFreq(key)) {
    data->SetFreqType(freq);
    // The frequency is resolved again after it is stored, so the chart loads what ResolveFreq now
    // answers.
    RecalcChart(key, ResolveFreq(key), FALSE);
    if (ours) {
      ActivateTools();
      if (PutToolOnNewestBar()) SetAtLatest(TRUE);
    }
  }
  Invalidate();
}

void CTickKHKModuleWnd::OnToolLayerActivate(BOOL active) {
  if (active == FALSE) return;
  ActivateTools();
  PutToolOnNewestBar();
}

BOOL CTickKHKModuleWnd::PutToolOnNewestBar() {
  ToolPoint newest;
  if (GetTAObj() == nullptr || !GetTAObj()->GetLatestToolPoint(newest)) return FALSE;
  // The value has to be sent before EndToolEdit closes the edit on it.
  NotifyToolValue(1, newest.dPrice, static_cast<LPARAM>(newest.nDate), newest.nTimeKey);
  EndToolEdit(1);
  return TRUE;
}

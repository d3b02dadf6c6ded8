#include "tick/TickBAChartBase.h"

#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickPaneWnd.h"

using namespace tickba;

LRESULT CTickBAChartBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The left button, mouse moves and double clicks go to the chart's own handlers, which decide when the tool
  // layer sees them.
  if (DispatchChartMouse(message, wParam, lParam)) return 0;
  switch (message) {
    case WM_SHOWWINDOW:
      if (CTickPaneWnd* pane = FindOwnerPane()) pane->OnChildShowTools(this, static_cast<BOOL>(wParam));
      if (wParam == 0) {
        m_timeLabel.HideLabel();
        m_valueLabel.HideLabel();
      }
      return CTickChildWnd::WindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
      return 0;  // swallowed: the charts have no keys of their own
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}

int CTickBAChartBase::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (!m_timeLabel.Create(std::string(), std::string(), style, CRect(), this, kTimeLabelId)) return -1;
  if (!m_valueLabel.Create(std::string(), std::string(), style, CRect(), this, kValueLabelId)) return -1;
  return 0;
}

void CTickBAChartBase::OnDestroy() {
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->ForgetToolHost(this);
  CTickChildWnd::OnDestroy();
}

unsigned CTickBAChartBase::GetToolFlags() const { return kToolFlags; }

int CTickBAChartBase::GetAreaKey(int area, std::string& key) const {
  if (area != 0 && area != 1) return -1;
  key = StrFormat("%d", area);
  return 0;
}

int CTickBAChartBase::ParseAreaKey(const std::string& key, int /*flag*/) const {
  return key == "0" ? 0 : key == "1" ? 1 : -1;
}

int CTickBAChartBase::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  for (int area = 0; area < GetAreaCount(); ++area) {
    CRect rect;
    double low = 0, high = 0;
    if (AreaOf(area, rect, low, high) && rect.PtInRect(point)) {
      GetAreaInfo(area, areaInfo);
      return area;
    }
  }
  return -1;
}

BOOL CTickBAChartBase::GetAreaInfo(int area, void* areaInfo) const {
  CRect rect;
  double low = 0, high = 0;
  if (!AreaOf(area, rect, low, high)) return FALSE;
  if (areaInfo != nullptr) *static_cast<CRect*>(areaInfo) = rect;
  return TRUE;
}

void CTickBAChartBase::OnLButtonDblClk(UINT flags, CPoint point) {
  CWnd* target = FindOwnerPane() != nullptr ? static_cast<CWnd*>(FindOwnerPane()) : GetOwnerPane();
  if (GetInspectorToggleRect().PtInRect(point) && target != nullptr) {
    CKBCmdToggleInspectorTool toggle;
    toggle.Execute(target);
  }
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

void CTickBAChartBase::OnLButtonDown(UINT flags, CPoint point) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return;
  CTickPaneWnd* pane = FindOwnerPane();
  CToolPaneBase* host = pane != nullptr ? pane->GetToolPane() : nullptr;
  // Another window holds the pane's tool: it repaints at once, so its marks go before this chart takes over.
  if (host != nullptr && host != this && host->GetSafeHwnd() != nullptr && mgr->CurToolBelongsTo(host)) {
    host->Invalidate(FALSE);
    host->UpdateWindow();
  }
  CTickChildWnd::OnLButtonDown(flags, point);
  if (pane == nullptr) return;
  pane->SetToolHostChild(this);
  ActivateTools();
  OnToolMouse(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CTickBAChartBase::OnMouseMove(UINT flags, CPoint point) {
  CTickChildWnd::OnMouseMove(flags, point);
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane != nullptr && pane->GetToolPane() == this) OnToolMouse(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
}

int CTickBAChartBase::OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const int taken = CTickChildWnd::OnToolMouse(message, wParam, lParam);
  if (message != WM_MOUSEMOVE) return taken;
  int area = -1;
  CToolLogicPoint logical;
  const BOOL shown = GetToolPointUnderCursor(lParam, area, logical);
  FollowCursor(area, logical, shown);
  return taken;
}

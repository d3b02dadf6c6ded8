// The frame manager's floating mini chart: the one dialog the mini window's requests show, place, fade and
// hide beside it.
#include <utility>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/MiniChartPlacement.h"
#include "ext/ui/MiniChartRequest.h"
#include "ext/ui/MiniModeWnd.h"
#include "frame/MainFrame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "controls/PaneNotifyMessages.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRChartDlg.h"

IMiniWindow* CFrameMgr::GetMiniWindow() const {
  CMiniModeWnd* window = const_cast<CFrameMiniMode&>(miniMode_).GetMiniModeWnd();
  return window != nullptr && window->GetSafeHwnd() != nullptr ? window : nullptr;
}

CMiniZRChartDlg* CFrameMgr::PrepareMiniChart() {
  if (miniChartDlg_ != nullptr && miniChartDlg_->GetSafeHwnd() != nullptr) return miniChartDlg_.get();
  MiniZRChartLinks links;
  links.miniWindow = [this] { return GetMiniWindow(); };
  links.colorSet = [this]() -> CColorSet* {
    CMainFrame* frame = GetMainFrame(0);
    return frame != nullptr ? &frame->GetColorSet() : nullptr;
  };
  links.openOrder = [this](const COrder& order) { return OpenMiniTradeWithOrder(&order, nullptr); };
  links.mainFrame = [this]() -> HWND {
    CMainFrame* frame = GetMainFrame(0);
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
  };
  // A key pressed in the chart counts as the hot keys' as well (the chart is the program's window then).
  links.keySeen = [this](UINT vk) { miniMode_.OnHotkeyPressed(vk); };
  auto dialog = std::make_unique<CMiniZRChartDlg>(std::move(links), this);
  if (!dialog->Create(kMiniChartTemplateId, this)) {
    MainLog()(kLogFailure).Write("CFrameMgr::ShowMiniChart the chart cannot be made");
    return nullptr;
  }
  dialog->ShowWindow(SW_HIDE);
  miniChartDlg_ = std::move(dialog);
  return miniChartDlg_.get();
}

int CFrameMgr::ShowMiniChart(MiniChartRequest* request) {
  if (request == nullptr) return 0;
  if (request->action == MiniChartRequest::kShow && PrepareMiniChart() == nullptr) return 0;
  CMiniZRChartDlg* chart =
      miniChartDlg_ != nullptr && miniChartDlg_->GetSafeHwnd() != nullptr ? miniChartDlg_.get() : nullptr;
  if (chart == nullptr) return 1;
  chart->SetChartOption(request->chartOption);
  switch (request->action) {
    case MiniChartRequest::kShow: {
      chart->SetSymbol(request->symbolId);
      // Shown again, the chart starts opaque, as the alpha written back says.
      chart->SetFadePosition(0);
      chart->SetTransparency(255, TRUE);
      chart->ShowWindow(SW_SHOWNOACTIVATE);
      request->alpha = 255;
      IMiniWindow* mini = GetMiniWindow();
      const BOOL asked = mini != nullptr && mini->IsChartPlacementAsked();
      if (!chart->IsMovedByUser() || asked) {
        if (mini != nullptr) mini->OnChartPlaced();
        if (asked) chart->ClearMovedByUser();
        PlaceMiniChart(*request);
      }
      SetWindowTopMost(chart->GetSafeHwnd(), TRUE);
      MainLog()(kLogInfo).Write("CFrameMgr::ShowMiniChart %s shown", request->symbolId.c_str());
      return 1;
    }
    case MiniChartRequest::kHide:
      if (chart->IsWindowVisible()) chart->ShowWindow(SW_HIDE);
      return 1;
    case MiniChartRequest::kTransparency:
      if (!chart->IsWindowVisible()) return 1;
      chart->SetFadePosition(request->fadePosition);
      chart->SetFadeLevel(request->fadeLevel);
      chart->SetTransparency(request->alpha, TRUE);
      return 1;
    case MiniChartRequest::kFadeLevel:
      chart->SetFadeLevel(request->fadeLevel);
      return 1;
    default:
      return 1;
  }
}

void CFrameMgr::PlaceMiniChart(const MiniChartRequest& request) {
  CMiniZRChartDlg* chart = miniChartDlg_.get();
  CRect window;
  chart->GetWindowRect(&window);
  CRect miniRect;
  if (IMiniWindow* mini = GetMiniWindow())
    if (CWnd* miniWnd = CWnd::FromHandle(mini->GetMiniHwnd())) miniWnd->GetWindowRect(&miniRect);
  const CPoint anchor(request.anchorX, request.anchorY);
  const CRect work = NearestWorkArea(CRect(anchor, CSize(1, 1)), EnumDisplayMonitorRects(), EnumDisplayMonitorWorkAreas());
  // Without a screen to keep it on the chart stands at the anchor.
  const CPoint at = work.IsRectEmpty() ? anchor
                                       : PlaceMiniChartAt(anchor, CSize(window.Width(), window.Height()), miniRect,
                                                          request.side, work);
  chart->MoveWindow(at.x, at.y, window.Width(), window.Height());
}

BOOL CFrameMgr::ReloadMiniChart() {
  if (miniChartDlg_ == nullptr || miniChartDlg_->GetSafeHwnd() == nullptr) return FALSE;
  miniChartDlg_->SendMessage(WM_PANE_RELOAD, 0, 0);
  return TRUE;
}

// The bar layouts of the workspace kinds: a fills-report workspace shows its own tool bar instead of the
// page bars, an HTML workspace its HTML tool bar; both put the page bars back (from the saved bar state) when
// a page workspace is shown again. The help pane a layout hid comes back with the page bars. Also the frame's
// reaction to a trade-bar state change, and the status bar the user may have turned off.
#include "frame/BarStateStore.h"
#include "frame/KVStatusBar.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/PageTransientMode.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeReportDlgFace.h"
#include "frame/TradeReportPane.h"
#include "frame/MainFrameIds.h"
#include "frame/ZRPaneManager.h"
#include "data/StockMgr.h"
#include "platform/ui/Messages.h"

namespace {

bool IsHtmlKind(int kind) { return kind >= kWorkspaceKindServiceFirst && kind <= kWorkspaceKindServiceLast; }

}  // namespace

void CMainFrame::HideSlotToolBars() {
  for (int slot = 0; slot < kPageToolBarSlots; ++slot) {
    CKVToolBar* bar = toolBars_[static_cast<size_t>(slot)].get();
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !barState_.IsBarShown(static_cast<UINT>(bar->GetDlgCtrlID()))) continue;
    barState_.ShowBar(static_cast<UINT>(bar->GetDlgCtrlID()), FALSE);
    bar->ShowWindow(SW_HIDE);
  }
}

void CMainFrame::ShowLayoutBar(UINT id, BOOL show) {
  barState_.ShowBar(id, show);
  if (CToolBar* bar = BarWithId(id)) bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMainFrame::HideHelpPaneForLayout() {
  if (paneManager_ && paneManager_->IsPaneShown(IDP_ZR_HELP_PANE)) {
    paneManager_->HidePane(IDP_ZR_HELP_PANE);
    helpPaneHiddenByLayout_ = 1;
  }
}

void CMainFrame::RestoreLayoutBars() {
  // The page bars as the user left them; the rules of the page workspace then decide what else shows.
  if (!barState_.LoadBarState(settings_)) barState_.ApplyDefaultBarLayout();
  const BOOL extra = g_pStockMgr != nullptr && g_pStockMgr->IsExtraCommandOn() ? TRUE : FALSE;
  barState_.ApplyBarVisibility(fullScreenState_, tradeBarState_, values_.showEasyBar, extra,
                               BookmarkBarWanted());
  // The menu bar carries the frame's menus here (see ApplyBarSettings): it stays shown outside full screen.
  if (menuBar_ && fullScreenState_ == kFullScreenOff) menuBar_->SetVisible(TRUE);
  if (helpPaneHiddenByLayout_ != 0 && paneManager_) {
    paneManager_->ShowPane(IDP_ZR_HELP_PANE);
    helpPaneHiddenByLayout_ = 0;
  }
}

void CMainFrame::EnterMatchReportLayout() {
  barState_.SaveBarState(settings_, statusBar_ != nullptr, GetTabKind(curWorkspace_));
  if (menuBar_) menuBar_->SetVisible(FALSE);
  HideHelpPaneForLayout();
  HideSlotToolBars();
  ShowLayoutBar(kBarMatchReport, TRUE);
}

void CMainFrame::LeaveMatchReportLayout() {
  ShowLayoutBar(kBarMatchReport, FALSE);
  if (menuBar_) menuBar_->SetVisible(TRUE);
  RestoreLayoutBars();
}

void CMainFrame::EnterHtmlLayout(int kind) {
  barState_.SaveBarState(settings_, statusBar_ != nullptr, GetTabKind(curWorkspace_));
  // The status bar drops its workspace tabs while an HTML workspace shows.
  if (statusBar_ && statusBar_->GetTabCtrl().IsWindowVisible()) {
    statusBar_->GetTabCtrl().ShowWindow(SW_HIDE);
    htmlTabsHidden_ = true;
  }
  if (menuBar_) menuBar_->SetVisible(FALSE);
  htmlLayoutKind_ = kind;
  ShowLayoutBar(kBarHtml, TRUE);
  HideHelpPaneForLayout();
  HideSlotToolBars();
  if (barState_.IsBarShown(kBarQuick)) ShowLayoutBar(kBarQuick, FALSE);
}

void CMainFrame::LeaveHtmlLayout() {
  if (statusBar_ && htmlTabsHidden_) statusBar_->GetTabCtrl().ShowWindow(SW_SHOW);
  htmlTabsHidden_ = false;
  if (menuBar_) menuBar_->SetVisible(TRUE);
  ShowLayoutBar(kBarHtml, FALSE);
  htmlLayoutKind_ = 0;
  RestoreLayoutBars();
}

void CMainFrame::ApplyWorkspaceLayout(int key, BOOL recalc) {
  if (!statusBar_) return;
  const int oldKind = GetTabKind(curWorkspace_);
  const int newKind = GetTabKind(key);
  if (oldKind == newKind) return;
  if (fullScreenState_ != kFullScreenOff) SetFullScreen(kFullScreenOff);
  LeaveActivePageTransientMode(*this);
  if (newKind == kWorkspaceKindPage) {
    if (oldKind == kWorkspaceKindOrderReturn) LeaveMatchReportLayout();
    else if (IsHtmlKind(oldKind)) LeaveHtmlLayout();
  } else if (newKind == kWorkspaceKindOrderReturn) {
    EnterMatchReportLayout();
  } else if (IsHtmlKind(newKind)) {
    EnterHtmlLayout(newKind);
  }
  if (recalc) RecalcLayout();
}

void CMainFrame::RestoreTradeBarLayout() {
  settings_.Open(frameNumber_, tradeBarState_);
  if (!statusBar_ || GetTabKind(curWorkspace_) != kWorkspaceKindPage) return;
  if (!barState_.LoadBarState(settings_)) barState_.ApplyDefaultBarLayout();
  // The kit's own bar 1013 is never shown in this layout.
  if (CToolBar* bar = BarWithId(kBarDocked1013)) bar->ShowWindow(SW_HIDE);
  ApplyBarSettings(curWorkspace_);
  LoadSettings();
  ReloadDockNewsBar();
  PostTradeReportRelayout();
  if (statusBar_) statusBar_->ShowWindow(statusBarShown_ ? SW_SHOW : SW_HIDE);
  Invalidate();
  RecalcLayout();
}

void CMainFrame::PostTradeReportRelayout() {
  CTradePane* pane = tradePanes_ ? tradePanes_->FindPane(CTradePaneManager::kReportPaneId) : nullptr;
  if (pane != nullptr && pane->GetReportPane() && pane->GetReportPane()->GetSafeHwnd() != nullptr)
    pane->GetReportPane()->PostMessage(WM_COMMAND, kCmdTradeReportRelayout, 0);
  if (tradeReportDlg_ && tradeReportDlg_->GetSafeHwnd() != nullptr)
    tradeReportDlg_->PostMessage(WM_COMMAND, kCmdTradeReportRelayout, 0);
}

void CMainFrame::HideStatusBar() {
  if (statusBar_) statusBar_->ShowWindow(SW_HIDE);
  RecalcLayout();
}

void CMainFrame::ShowStatusBar() {
  if (!statusBarShown_ || !statusBar_) return;
  statusBar_->ShowWindow(SW_SHOW);
  RecalcLayout();
}

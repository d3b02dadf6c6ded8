// The main frame's full screen (with the full-screen tool bar, or bare) and the bars a print preview hides:
// what each takes away is remembered and given back exactly.
#include "frame/KVStatusBar.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/PageTransientMode.h"
#include "frame/TradePaneManager.h"
#include "pages/document/kvView.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowFrameStyle.h"
#include "platform/ui/WindowPlacement.h"

// Takes the frame's bars away for full screen or print preview and gives back just those that were
// visible. Each of the two modes keeps its own record of hidden bars, filled on entering and
// emptied on leaving. Full screen also saves the bar state and window placement before it changes
// anything, and strips the caption and sizing border. Print preview additionally puts away the two
// trade panes through the status bar and notes in process-wide flags which ones to bring back.
CMainFrame::HiddenBars CMainFrame::HideFrameBars() {
  HiddenBars hidden;
  // Set even if no bar turns out to be visible, so that an empty record still counts as one to be
  // restored.
  hidden.active = true;
  if (menuBar_ && menuBar_->IsVisible()) {
    hidden.menuBar = true;
    menuBar_->SetVisible(FALSE);
  }
  if (statusBar_ && statusBarShown_ && statusBar_->IsWindowVisible()) {
    hidden.statusBar = true;
    statusBar_->ShowWindow(SW_HIDE);
  }
  for (const auto& bar : toolBars_) {
    // A bar that is already hidden is not recorded, so restoring does not bring up one the user
    // had switched off.
    if (!bar || bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible()) continue;
    hidden.toolBars.push_back(static_cast<UINT>(bar->GetDlgCtrlID()));
    barState_.ShowBar(static_cast<UINT>(bar->GetDlgCtrlID()), FALSE);
    bar->ShowWindow(SW_HIDE);
  }
  return hidden;
}

void CMainFrame::RestoreFrameBars(HiddenBars& hidden) {
  if (!hidden.active) return;
  for (UINT id : hidden.toolBars) {
    barState_.ShowBar(id, TRUE);
    // Bars are looked up again by id, so one that no longer exists is passed over.
    if (CToolBar* bar = BarWithId(id)) bar->ShowWindow(SW_SHOW);
  }
  if (hidden.menuBar && menuBar_) menuBar_->SetVisible(TRUE);
  // The status bar comes back only when the user wants it.
  if (hidden.statusBar && statusBar_ && statusBarShown_) statusBar_->ShowWindow(SW_SHOW);
  // Clearing the record makes a second restore return at the first check.
  hidden = HiddenBars();
}

void LeaveActivePageTransientMode(CMainFrame& frame) {
  CkvView* view = frame.GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  if (page == nullptr) return;
  page->CancelLinkDialog();
  page->CancelToolCapture();
}

void CMainFrame::SetFullScreen(int state) {
  // Asking for the current state, or for one outside the range from off to all, changes nothing.
  if (state == fullScreenState_ || state < kFullScreenOff || state > kFullScreenAll) return;
  const int previous = fullScreenState_;
  fullScreenState_ = state;
  LeaveActivePageTransientMode(*this);
  if (state != kFullScreenOff) {
    if (previous == kFullScreenOff) {
      // Saved before the bars are hidden, because hiding also marks them as hidden in the bar
      // state. The placement is likewise read before the window is maximised.
      barState_.SaveBarState(settings_, statusBar_ != nullptr, GetCurrentTabKind());
      ::GetWindowPlacement(GetSafeHwnd(), &fullScreenPlacement_);
      fullScreenBars_ = HideFrameBars();
      ModifyWindowStyle(this, WS_CAPTION | WS_THICKFRAME, 0);
    } else {
      // From one full screen to the other only the full-screen tool bar changes.
      if (CToolBar* bar = BarWithId(kBarFullScreen)) bar->ShowWindow(SW_HIDE);
      barState_.ShowBar(kBarFullScreen, FALSE);
    }
    // Going from bare to bars shows the full-screen tool bar here; going from bars to bare leaves
    // it hidden by the branch above.
    if (state == kFullScreenBars) {
      barState_.ShowBar(kBarFullScreen, TRUE);
      if (CToolBar* bar = BarWithId(kBarFullScreen)) bar->ShowWindow(SW_SHOW);
    }
    ShowWindow(SW_SHOWMAXIMIZED);
  } else {
    barState_.ShowBar(kBarFullScreen, FALSE);
    if (CToolBar* bar = BarWithId(kBarFullScreen)) bar->ShowWindow(SW_HIDE);
    // The border styles and bars return first, then the window gets the placement it had before it
    // was maximised.
    ModifyWindowStyle(this, 0, WS_CAPTION | WS_THICKFRAME);
    RestoreFrameBars(fullScreenBars_);
    ::SetWindowPlacement(GetSafeHwnd(), &fullScreenPlacement_);
  }
  SetFocus();
  RecalcLayout();
}

BOOL CMainFrame::OnFullScreenCommand(UINT id) {
  switch (id) {
    case kCmdFullScreenBars:
    case kCmdFullScreenBare: {
      if (IsInPrintPreview()) return TRUE;
      // In a frame with a status bar, full screen is offered only on tab kind 1. The command still
      // counts as handled.
      if (statusBar_ != nullptr && GetCurrentTabKind() != 1) return TRUE;
      const int target = id == kCmdFullScreenBars ? kFullScreenBars : kFullScreenAll;
      // Repeating the command of the current mode leaves full screen, while the other mode's
      // command switches over directly.
      SetFullScreen(fullScreenState_ == target ? kFullScreenOff : target);
      // The bare screen has no room for the docked alert inspector's bar.
      if (id == kCmdFullScreenBare) HideAlertInspector();
      return TRUE;
    }
    case kCmdFullScreenMinimize:
      if (fullScreenState_ == kFullScreenBars) ShowWindow(SW_MINIMIZE);
      return TRUE;
    case kCmdFullScreenLeave:
      if (fullScreenState_ == kFullScreenBars) SetFullScreen(kFullScreenOff);
      return TRUE;
    case kCmdFullScreenClose:
      if (fullScreenState_ == kFullScreenBars) PostMessage(WM_CLOSE);
      return TRUE;
    default:
      return FALSE;
  }
}

namespace {

// Whether the two trade panes were shown when a print preview began: -1 unset, 0 hidden, 1 shown (and put away
// by the preview). Process-wide, as only one preview runs at a time.
int g_previewTradePaneShown = -1;
int g_previewReportPaneShown = -1;

bool IsTradePaneShownNow(CKVStatusBar* statusBar, int id) {
  CTradePaneManager* panes = statusBar != nullptr ? statusBar->GetTradePaneManager() : nullptr;
  if (panes == nullptr) return false;
  // This pane must also be the current one to count as shown; the report pane needs only its shown
  // state.
  if (id == kPreviewTradePane) return panes->GetCurrentPaneId() == id && panes->IsTradePaneShown(id);
  return panes->IsTradePaneShown(id) != FALSE;
}

// These calls flip the pane, so the caller has to know its state first: toggling a hidden pane
// would show it.
void ToggleTradePaneThroughStatusBar(CKVStatusBar* statusBar, int id) {
  if (statusBar == nullptr) return;
  if (id == kPreviewTradePane) statusBar->ToggleTradePane(0);
  else statusBar->ToggleSecondTradePane();
}

}  // namespace

int CMainFrame::GetPreviewPaneFlag(int id) {
  return id == kPreviewTradePane ? g_previewTradePaneShown : id == kPreviewReportPane ? g_previewReportPaneShown : -1;
}

void CMainFrame::SetPrintPreviewBars(BOOL show) {
  CKVStatusBar* statusBar = statusBar_.get();
  if (!show) {
    // A record that is already active is kept. Hiding again would find the bars invisible and
    // replace it with an empty one.
    if (!previewBars_.active) previewBars_ = HideFrameBars();
    for (int id : {kPreviewTradePane, kPreviewReportPane}) {
      int& flag = id == kPreviewTradePane ? g_previewTradePaneShown : g_previewReportPaneShown;
      flag = IsTradePaneShownNow(statusBar, id) ? 1 : 0;
      if (flag == 1) ToggleTradePaneThroughStatusBar(statusBar, id);
    }
  } else {
    RestoreFrameBars(previewBars_);
    for (int id : {kPreviewTradePane, kPreviewReportPane}) {
      int& flag = id == kPreviewTradePane ? g_previewTradePaneShown : g_previewReportPaneShown;
      // Only a pane that the preview put away is toggled back. With flags 1 and 0, the trade pane
      // returns and the report pane stays hidden; both flags then go back to -1.
      if (flag == 1) ToggleTradePaneThroughStatusBar(statusBar, id);
      flag = -1;
    }
  }
  RecalcLayout();
}

void CMainFrame::HideTradeDockPane() {
  if (CKVStatusBar* statusBar = statusBar_.get()) statusBar->ToggleTradePane(kShowPaneHide);
}

BOOL CMainFrame::IsInPrintPreview() const {
  CkvView* view = GetActiveView();
  return view != nullptr && view->IsInPrintPreview() ? TRUE : FALSE;
}

// The main frame's numbered functions, the Escape chain, the alert set-up of the pending symbol, the frame's
// timers and the auto-play that shows the pages of a list in turn.
#include <memory>
#include <string>

#include "data/StockMgr.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FramePageServices.h"
#include "frame/FrameSymbolServices.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"

namespace {
bool InFunctionRanges(int code) {
  for (const FuncRange& range : kFuncUrlItemRanges)
    if (code >= range.first && code <= range.last) return true;
  return false;
}
}  // namespace

void CMainFrame::PostFunction(int code, const std::string& param) {
  UINT command = 0;
  switch (code) {
    case kFuncUrlItemText:
      command = kCmdOpenUrlItemText;
      break;
    case kFuncUrlItemText2:
      command = kCmdOpenUrlItemText2;
      break;
    case kFuncOpenAddress:
      command = kCmdOpenPendingText;
      break;
    case kFuncOpenLinkKind1:
      command = kCmdOpenPendingKind1;
      break;
    case kFuncOpenLinkKind0:
      command = kCmdOpenPendingKind0;
      break;
    case kFuncOpenLinkInWorkspace:
      pendingText_ = param;
      pendingFunction_ = -1;
      // The link is read from the frame when the message is handled: a later function's text wins, as with
      // the commands.
      PostMessage(WM_MAINFRAME_OPENLINK, 0, kOpenLinkPendingText);
      return;
    default:
      if (InFunctionRanges(code)) command = kCmdOpenUrlItemSymbol;
      break;
  }
  if (command == 0) return;
  // The texts are kept until the posted command reads them; a second call before then replaces them.
  if (command == kCmdOpenUrlItemSymbol) {
    std::string text = param;
    const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
    std::string listText;
    if (code >= kFuncGroupIdFirst && code <= kFuncGroupIdLast && symbolServices.listIdFromGroupId &&
        symbolServices.listIdFromGroupId(param, listText))
      text = listText;
    pendingSymbol_ = text;
  } else {
    pendingText_ = param;
  }
  pendingFunction_ = code;
  if (command == kCmdOpenUrlItemSymbol || command == kCmdOpenUrlItemText || command == kCmdOpenUrlItemText2)
    urlItemNumber_ = code;
  PostMessage(WM_COMMAND, command, 0);
}

void CMainFrame::SendPendingPriceToAlerts() {
  // The send-price record a pane's send-price command makes, for the pending symbol (the text before "|").
  const std::string symbol = pendingText_.substr(0, pendingText_.find('|'));
  pendingText_.clear();
  SendPriceRecord record;
  record.symbol = symbol;
  CStockKey* raw = nullptr;
  if (!symbol.empty() && g_pStockMgr != nullptr && g_pStockMgr->CreateStockKey(symbol, &raw, 1) && raw != nullptr) {
    std::unique_ptr<CStockKey> key(raw);
    record = CPaneWnd::MakeSendPriceRecord(key.get());
  }
  const PaneServices& services = GetPaneServices();
  if (services.sendPrice) services.sendPrice(record);
}

void CMainFrame::RunEscape() {
  CkvView* view = GetActiveView();
  if (view == nullptr) return;
  CWnd* content = view->GetContentWnd();
  // The program has no print preview, news bar or inspector bar yet: the chain starts at the enlarged pane.
  auto* page = dynamic_cast<CPageViewWnd*>(content);
  const CToolMgr* tools = GetToolMgr();
  if (page != nullptr && page->IsZoomed() && (tools == nullptr || tools->GetCurToolType() == 0)) {
    view->PostMessage(WM_COMMAND, ID_FRAME_ZOOM_TOGGLE, 0);
    return;
  }
  if (autoPlayer_.IsPlaying()) {
    StopAutoPlay();
    return;
  }
  auto* module = dynamic_cast<CChildViewWnd*>(content);
  if (module != nullptr && module->CancelTool(kVkEscape)) return;
  if (module != nullptr && module->ReturnsToPreviousWorkspace()) {
    // Only a workspace of its own has one to go back to; the two page workspaces keep the window.
    if (curWorkspace_ > 1 && prevWorkspace_ != -1) SendMessage(WM_COMMAND, kCmdFirstWorkspace + prevWorkspace_, 0);
    return;
  }
  PostMessage(WM_COMMAND, ID_NAV_BACK, 0);
}

// --- Timers and auto-play ---

void CMainFrame::OnTimer(UINT_PTR id) {
  switch (id) {
    case kFrameIdleTimer:
      // The bars' command states are kept current from here: the idle loop of this platform gives the frames
      // no command update of their bars, and a guarded dialog would hold the idle loop up anyway.
      if (IsWindowEnabled()) OnIdleUpdate(TRUE);
      return;
    case kAutoPlayTimer:
      PostMessage(WM_AUTOPLAY_TICK, 0, 0);
      return;
    case kLastPagesRetryTimer:
      PostMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
      return;
    default:
      return;
  }
}

LRESULT CMainFrame::OnAutoPlayTick() {
  if (!IsWindowEnabled() || IsIconic()) {
    StopAutoPlay();
    return 0;
  }
  if (!autoPlayer_.IsPlaying()) return 0;
  if (autoPlayer_.CountDown(GetAutoPlayItem())) StepAutoPlay();
  return 1;
}

BOOL CMainFrame::StartAutoPlay() {
  const FramePageServices& pageServices = GetFramePageServices();
  CSingleDBChecker guard;
  if (!pageServices.runAutoPlayDialog || !guard.Check(this)) return FALSE;
  if (!pageServices.runAutoPlayDialog(this, frameNumber_)) return FALSE;
  autoPlayer_.Start();
  SetTimer(kAutoPlayTimer, kAutoPlayTimerPeriodMs);
  return TRUE;
}

const CPlayList* CMainFrame::GetAutoPlayList() const {
  const FramePageServices& pageServices = GetFramePageServices();
  return pageServices.autoPlayList ? pageServices.autoPlayList(frameNumber_) : nullptr;
}

CPlayItem CMainFrame::GetAutoPlayItem() const { return autoPlayer_.GetItem(GetAutoPlayList()); }

void CMainFrame::StepAutoPlay() {
  // A list shortened meanwhile has no item at the position: an empty address is opened once, then the list
  // starts again from its first item.
  std::string address;
  if (autoPlayer_.Step(GetAutoPlayList(), address)) OpenPageURL(address, 0);
}

BOOL CMainFrame::EndAutoPlay() {
  if (!autoPlayer_.IsPlaying()) return FALSE;
  const BOOL killed = KillTimer(kAutoPlayTimer);
  autoPlayer_.Stop();
  return killed;
}

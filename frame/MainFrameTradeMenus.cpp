// The trade menus in the main frame's menu bar: the current trade pane's command-bar menus are put before the
// service menu whenever the menu bar is built (and it is built again at every trade login), and the commands of
// their items run here: a location opens its group and view of the trade workspace, other items go to the
// trade-pane manager's handlers.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameTradeServices.h"
#include "frame/KVStatusBar.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/ui/Menu.h"

namespace {

// The popups the trade-menu controls 6911-6913 take from the trade popup: its first three entries.
constexpr UINT kTradeMenuPopupFirst = 6911;
constexpr UINT kTradeMenuPopupLast = 6913;

std::unique_ptr<CMenu> MenuOfTradeControls(const std::vector<TradeMenuControl>& controls,
                                           std::map<UINT, CMainFrame::TradeMenuControlRecord>* records) {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  for (const TradeMenuControl& control : controls) {
    if (control.popup) {
      menu->AppendPopup(MenuOfTradeControls(control.controls, records), control.caption);
      continue;
    }
    const UINT id = static_cast<UINT>(control.id);
    menu->AppendMenu(MF_STRING, id, control.caption);
    (*records)[id] = CMainFrame::TradeMenuControlRecord{control.tag, control.parameter};
  }
  return menu;
}

}  // namespace

BOOL CMainFrame::IsTradeMenuCommand(UINT id) {
  return (id >= kTradeMenuFirstId && id <= kTradeMenuLastId) ||
         (id >= kTradeMenuPopupFirst && id <= kTradeMenuPopupLast);
}

int CMainFrame::SetUpTradeMenus() {
  tradeMenuControls_.clear();
  const int inserted = InsertCommandBarTradeMenus();
  // Configured trade-menu controls 6911-6913 show the trade popup's first entries only where the command-bar
  // menus are not there; otherwise, or when there is no trade popup, they go.
  for (UINT id = kTradeMenuPopupFirst; id <= kTradeMenuPopupLast; ++id) {
    const int at = menuBarMenu_.FindPopupControl(id);
    if (at < 0) continue;
    std::unique_ptr<CMenu> popup = inserted == 0 ? CreateTradeMenuPopup(id) : nullptr;
    if (popup)
      menuBarMenu_.SetPopup(at, std::move(popup));
    else
      menuBarMenu_.RemoveMenu(static_cast<UINT>(at), MF_BYPOSITION);
  }
  return inserted;
}

int CMainFrame::InsertCommandBarTradeMenus() {
  std::vector<TradeMenuControl> controls;
  if (!tradePanes_ || !tradePanes_->BuildCommandBarMenu(nullptr, &controls)) return 0;
  int position = menuBarMenu_.FindPopupControl(kServiceMenuControl);
  if (position < 0) position = menuBarMenu_.GetMenuItemCount();
  int inserted = 0;
  for (const TradeMenuControl& control : controls) {
    if (control.popup) {
      // A popup item is made at the place, then given its menu.
      menuBarMenu_.InsertMenu(position, MF_STRING, 0, control.caption);
      menuBarMenu_.SetPopup(position, MenuOfTradeControls(control.controls, &tradeMenuControls_));
    } else {
      const UINT id = static_cast<UINT>(control.id);
      menuBarMenu_.InsertMenu(position, MF_STRING, id, control.caption);
      tradeMenuControls_[id] = TradeMenuControlRecord{control.tag, control.parameter};
    }
    ++position;
    ++inserted;
  }
  return inserted;
}

std::unique_ptr<CMenu> CMainFrame::CreateTradeMenuPopup(UINT id) {
  if (id < kTradeMenuPopupFirst || id > kTradeMenuPopupLast || !tradePanes_) return nullptr;
  CMenu whole;
  whole.CreatePopupMenu();
  if (!tradePanes_->BuildPopupMenu(&whole)) return nullptr;
  // The classic build numbered its items afresh: the command-bar records no longer name them.
  tradeMenuControls_.clear();
  CMenu* part = whole.GetSubMenu(static_cast<int>(id - kTradeMenuPopupFirst));
  return part != nullptr ? part->Clone() : nullptr;
}

BOOL CMainFrame::OnTradeMenuCommand(UINT id) {
  if (id < kTradeMenuFirstId || id > kTradeMenuLastId) return FALSE;
  if (id == kTradeServerMenuId) {
    const FrameTradeServices& tradeServices = GetFrameTradeServices();
    std::string link;
    if (!tradeServices.tradeWebEntryLink || !tradeServices.tradeWebEntryLink(link) || link.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnTradeMenuCommand(%u) the trade bridge has no web entry", id);
      return TRUE;
    }
    OpenPageURL(link);
    return TRUE;
  }
  TradeMenuControlRecord control;
  if (auto it = tradeMenuControls_.find(id); it != tradeMenuControls_.end()) control = it->second;
  if (control.tag == 0 && tradePanes_) {
    if (tradePanes_->RunCmdItem(id, control.parameter) || tradePanes_->RunHandlerItem(id, control.parameter))
      return TRUE;
    DWORD location = 0;
    if (tradePanes_->GetMenuLocation(id, &location)) control.tag = location;
  }
  if (control.tag == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnTradeMenuCommand(%u) no action", id);
    return TRUE;
  }
  OpenTradeMenuLocation(control.tag);
  return TRUE;
}

void CMainFrame::OpenTradeMenuLocation(DWORD tag) {
  const int group = static_cast<int>(LOWORD(tag)) - static_cast<int>(kCmdGroupDocFirst);
  const int view = static_cast<int>(HIWORD(tag));
  // A menu is open outside the trade workspace too: the location is in that workspace.
  if (statusBar_ && (curWorkspace_ != statusBar_->FindTradeTabKey() || tradeGroupWindow_ == nullptr))
    SwitchToTradeWorkspace(statusBar_->FindTradeTabKey(), TRUE, TRUE);
  if (!SelectGroupView(group, view))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenTradeMenuLocation(%d, %d) not shown", group, view);
}

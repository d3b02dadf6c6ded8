// The main frame's trade workspace: its document (shown in the trade view class of the trade library), the
// group documents of the active trade service's layout, the trade-window command strings and the orders other
// windows hand to a group's view.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/Order.h"
#include "ext/trade/StrategyPackVector.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameTradeServices.h"
#include "frame/TradeCommand.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "pages/modules/ChildFrame.h"

namespace {

constexpr const char* kInitDoc = "InitDoc";
constexpr const char* kGroupId = "ID";
constexpr const char* kInitView = "InitView";

// The group document section of the layout whose ID is 500 + group, for reading; null without one.
std::unique_ptr<CXTPPropExchangeXMLNode> FindGroupSection(const CKvtAppProp* layout, int group, BOOL loading) {
  if (layout == nullptr || group < 0) return nullptr;
  return layout->FindGroupDoc(static_cast<int>(kCmdGroupDocFirst) + group, loading);
}

// The location attribute of a group document for a view kind of a trade command.
const char* LocationOfViewKind(int kind) {
  switch (kind) {
    case CTradeCommand::kViewQuery: return "QueryView";
    case CTradeCommand::kViewMatch: return "MatchView";
    case CTradeCommand::kViewPreOrder: return "PreOrderView";
    default: return "OrderView";
  }
}

// Makes the trade service of the id the active one; FALSE without a deal manager or such a service.
BOOL ActivateTradeService(const std::string& tsid) {
  CDealMgr* deals = DealMgr();
  if (deals == nullptr || tsid.empty()) return FALSE;
  for (int index = 0;; ++index) {
    const std::string id = CDealMgr::Index2TSID(index);
    if (id.empty()) return FALSE;
    if (id == tsid) return deals->SetActService(index);
  }
}

}  // namespace

CKvtAppProp* CMainFrame::GetTradeLayoutDocument() const {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  if (tradeServices.tradeLayoutDocument) return tradeServices.tradeLayoutDocument(this);
  // The current trade pane's document: the trade service the frame deals with.
  return tradePanes_ ? tradePanes_->GetLayoutDocument(tradePanes_->GetCurrentPaneTSID()) : nullptr;
}

std::string CMainFrame::GetWorkspaceViewClass(int key) const {
  return GetTabKind(key) == kWorkspaceKindTrade ? std::string(kTradeViewClassName) : std::string();
}

BOOL CMainFrame::OpenTradeWorkspaceDocument() {
  const int key = statusBar_ ? statusBar_->FindTradeTabKey() : -1;
  if (key < 0) return FALSE;
  if (GetWorkspaceWindow(key) != nullptr) return TRUE;
  return CreateWorkspace(key);
}

int CMainFrame::InitialTradeGroup() const {
  CKvtAppProp* layout = GetTradeLayoutDocument();
  if (layout == nullptr) return kNoTradeGroup;
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = layout->GetGroupDocs();
  if (!groups) return kNoTradeGroup;
  groups->SetLoading(TRUE);
  int initDoc = 0;
  PX_Int(groups.get(), kInitDoc, initDoc, 0);
  // The layout's first group, or the frame's last one, only when the account may trade that group's markets.
  const int first = initDoc - static_cast<int>(kCmdGroupDocFirst);
  if (IsGroupTradable(layout, first)) {
    const int last = settings_.LoadTradeViewInit(first);
    return IsGroupTradable(layout, last) ? last : first;
  }
  const int visible = GetFirstVisibleGroup();
  return visible >= 0 && visible < kTradeGroupCount ? visible : kNoTradeGroup;
}

bool CMainFrame::IsGroupTradable(const CKvtAppProp* layout, int group) const {
  if (group < 0 || group >= kTradeGroupCount || !FindGroupSection(layout, group, TRUE)) return false;
  // A group without market bits is no market's: any account may open it.
  const int mask = TradeGroupMask(group);
  if (mask == 0) return true;
  CDealMgr* deals = DealMgr();
  return deals != nullptr && (deals->GetAccountSupportTrade(deals->GetActServiceTSID()) & mask) != 0;
}

BOOL CMainFrame::SwitchToTradeWorkspace(int key, BOOL redraw, BOOL freeze) {
  if (key == curWorkspace_) return TRUE;
  if (GetTabKind(key) != kWorkspaceKindTrade) {
    // Leaving: the trade bar hears of it; the caller switches to the other workspace itself.
    if (GetTabKind(curWorkspace_) == kWorkspaceKindTrade && tradeGroupWindow_ != nullptr)
      tradeGroupWindow_->OnWorkspaceChanged();
    ShowGroupViewBar(FALSE);
    return FALSE;
  }
  if (fullScreenState_ != 0) SetFullScreen(0);
  const int previous = curWorkspace_;
  if (!OpenTradeWorkspaceDocument()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SwitchToTradeWorkspace() the trade document cannot be made");
    return FALSE;
  }
  if (tradeGroupWindow_ != nullptr && tradeGroupWindow_->GetGroupIndex() >= kNoTradeGroup) {
    const int group = InitialTradeGroup();
    if (group < kNoTradeGroup) OnGroupDocument(kCmdGroupDocFirst + static_cast<UINT>(group));
  }
  ShowGroupViewBar(TRUE);
  EndAutoPlay();
  if (previous != key) prevWorkspace_ = previous;
  if (!SwitchWorkspace(key, redraw, freeze)) return FALSE;
  // The trade document's frame may have made the key current already: the bookmark bar goes here in any case.
  LoadBookmarkBar();
  if (tradeGroupWindow_ != nullptr) tradeGroupWindow_->OnWorkspaceChanged();
  return TRUE;
}

BOOL CMainFrame::OnGroupDocument(UINT id) {
  if (tradeGroupWindow_ == nullptr || id < kCmdGroupDocFirst || id > kCmdGroupDocLast) return FALSE;
  const int group = static_cast<int>(id - kCmdGroupDocFirst);
  if (group == tradeGroupWindow_->GetGroupIndex()) return FALSE;
  if (!tradeGroupWindow_->SwitchGroup(group)) return FALSE;
  tradeGroupWindow_->SetLastGroup(group);
  RepaintGroupViewBar();
  if (HWND view = tradeGroupWindow_->GetActiveViewWnd()) ::PostMessage(view, WM_TRADE_GROUP_SHOWN, id, 0);
  return TRUE;
}

BOOL CMainFrame::SelectGroupView(int group, int tab) {
  if (tradeGroupWindow_ == nullptr) return FALSE;
  if (group == tradeGroupWindow_->GetGroupIndex()) {
    if (tab != tradeGroupWindow_->GetSelectedTab()) tradeGroupWindow_->SelectTab(tab);
    return TRUE;
  }
  // The group opens on its InitView: the layout's copy in memory is changed so that it opens on that tab.
  if (group < 0 || group >= kTradeGroupCount) return FALSE;
  if (std::unique_ptr<CXTPPropExchangeXMLNode> section = FindGroupSection(GetTradeLayoutDocument(), group, FALSE))
    PX_Int(section.get(), kInitView, tab, -1);
  // A group the window cannot show is no selection: an order meant for it must not reach the view shown now.
  return OnGroupDocument(kCmdGroupDocFirst + static_cast<UINT>(group));
}

BOOL CMainFrame::SelectGroupViewByKind(int group, int kind) {
  std::unique_ptr<CXTPPropExchangeXMLNode> section = FindGroupSection(GetTradeLayoutDocument(), group, TRUE);
  if (!section) return FALSE;
  std::string point;
  PX_String(section.get(), LocationOfViewKind(kind), point);
  int x = -1, y = -1;
  if (std::sscanf(point.c_str(), "%d,%d", &x, &y) != 2) x = y = -1;
  return SelectGroupView(x - static_cast<int>(kCmdGroupDocFirst), y);
}

void CMainFrame::ExecTradeCommand(const std::string& text) {
  if (text.empty()) return;
  if (statusBar_) SelectTabByKey(statusBar_->FindTradeTabKey());
  const CTradeCommand command(text);
  if (command.GetKind() == CTradeCommand::kNone) return;
  if (!ActivateTradeService(command.GetTSID())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ExecTradeCommand() no trade service %s",
              command.GetTSID().c_str());
    return;
  }
  if (command.GetKind() == CTradeCommand::kDirectView) {
    if (command.GetGroup() >= 0 && command.GetTab() >= 0) SelectGroupView(command.GetGroup(), command.GetTab());
    return;
  }
  if (tradeGroupWindow_ == nullptr) return;
  tradeGroupWindow_->SetBusy(TRUE);
  if (!SelectGroupViewByKind(command.GetGroup(), command.GetViewKind()) && command.GetFallbackGroup() >= 0)
    SelectGroupViewByKind(command.GetFallbackGroup(), command.GetViewKind());
  if (tradeGroupWindow_ != nullptr) tradeGroupWindow_->SetBusy(FALSE);
}

LRESULT CMainFrame::OnTradeOpenOrder(WPARAM place, LPARAM lParam) {
  // The order is the frame's from here on, whatever happens to it.
  std::unique_ptr<COrder> order(reinterpret_cast<COrder*>(lParam));
  if (statusBar_) SwitchToTradeWorkspace(statusBar_->FindTradeTabKey(), TRUE, TRUE);
  if (tradeGroupWindow_ == nullptr) return 0;
  tradeGroupWindow_->SetBusy(TRUE);
  const BOOL selected = SelectGroupView(LOWORD(place), HIWORD(place));
  if (tradeGroupWindow_ != nullptr) tradeGroupWindow_->SetBusy(FALSE);
  if (!selected || tradeGroupWindow_ == nullptr) return 0;
  if (order) tradeGroupWindow_->GiveOrderToActiveView(*order);
  return 1;
}

LRESULT CMainFrame::OnTradeOpenOrders(WPARAM place, LPARAM lParam) {
  std::unique_ptr<std::vector<COrder*>> list(reinterpret_cast<std::vector<COrder*>*>(lParam));
  std::vector<std::unique_ptr<COrder>> orders;
  if (list) {
    for (COrder* order : *list) orders.emplace_back(order);
    list.reset();
  }
  if (tradeGroupWindow_ == nullptr || !SelectGroupView(LOWORD(place), HIWORD(place))) return 0;
  std::vector<COrder*> view;
  for (const auto& order : orders)
    if (order) view.push_back(order.get());
  if (tradeGroupWindow_ != nullptr) tradeGroupWindow_->GiveOrdersToActiveView(view);
  return 1;
}

LRESULT CMainFrame::OnTradeStrategyLegs(UINT message, WPARAM tab, LPARAM lParam) {
  // The group window's container loads the legs and frees them; without one the frame frees them itself.
  if (auto* group = dynamic_cast<CWnd*>(tradeGroupWindow_); group != nullptr && group->GetSafeHwnd() != nullptr) {
    group->SendMessage(message, tab, lParam);
    return 1;
  }
  if (message == WM_TRADEVIEW_STRATEGY_PACKS) {
    delete reinterpret_cast<CStrategyPackVector*>(lParam);
    return 0;
  }
  std::unique_ptr<std::vector<COrder*>> list(reinterpret_cast<std::vector<COrder*>*>(lParam));
  if (list)
    for (COrder* order : *list) delete order;
  return 0;
}

LRESULT CMainFrame::OnTradeSelectGroup(WPARAM id, LPARAM value) {
  if (!OnGroupDocument(static_cast<UINT>(id))) return 0;
  if (tradeGroupWindow_ != nullptr) {
    if (CWnd* window = dynamic_cast<CWnd*>(tradeGroupWindow_))
      window->PostMessage(WM_TRADEVIEW_SELECT_TAB, id, value);
  }
  return 1;
}

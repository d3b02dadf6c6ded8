/*
 * Runs a window that shows one view set: a trade group's views as tabs, with a trade bar above
 * them when the set asks for one. LoadViewSet does the central work, saving and removing the old
 * views, fitting the bar, filling the tabs and selecting one; a trade login runs it again for the
 * current set. Views are made by m_tabs when activated, and their states go to the layout document
 * under m_group. Requests from views and orders from outside are led to the tab that holds the
 * wanted view, with the main frame or the order folder as fallback.
 */
#include "trade/KvtViewWnd.h"

#include <cstring>
#include <string>

#include "config/ConfigXmlMgr.h"
#include "config/TradeGroupItem.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/LayoutBuilder.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/ui/ViewBase.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "trade/ContainerTradeBar.h"
#include "trade/KvtViewConstants.h"

namespace {
constexpr int kFirstSetTab = 0;
}  // namespace

CKvtViewWnd::CKvtViewWnd() = default;
CKvtViewWnd::~CKvtViewWnd() = default;

// Group 11 gives set 7, for example, while group 7 has no case and gives 0.
int CKvtViewWnd::ViewSetOfGroup(int group) {
  switch (group) {
    case 0: return 1;
    case 1: return 2;
    case 6: return 4;
    case 11: return 7;
    default: return 0;
  }
}

int CKvtViewWnd::GroupOfDealKind(int dealKind) {
  switch (dealKind) {
    case kDealTypeStock: return 0;
    case kDealTypeFutures: case kDealTypeOption: case 3: case kDealTypeFuturesCombo: return 1;
    case kDealTypeHongKong: return 9;
    case kDealTypeEmerging: return 11;
    default: return kTradeGroupNone;
  }
}

// ---- windows ----

int CKvtViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 makes the creation of the window fail.
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_tabs.Create()) return -1;
  // The trade stock manager tells the window of order and fill notifications.
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

void CKvtViewWnd::OnDestroy() {
  // The views go first, while their windows can still give their states and the trade bar they may
  // share still exists. The notification entry is removed before the handle becomes invalid.
  SaveAndDestroyViews();
  DestroyTradeBar(m_tradeBar);
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CKvtViewWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized window reports a size of 0 by 0; the last layout is kept then.
  if (cx > 0 && cy > 0) RecalcLayout();
}

void CKvtViewWnd::RecalcLayout() {
  CRect client;
  GetClientRect(&client);
  // The bar is placed along the top, and the tabs start at the height returned.
  client.top = PlaceTradeBar(m_tradeBar.get(), client.Width());
  m_tabs.Place(client);
}

BOOL CKvtViewWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return TakeTabChange(lParam) ? TRUE : CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CKvtViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (TakeContainerMessage(message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_TRADEVIEW_SELECT_TAB:
      SelectTabAndActivate(kFirstSetTab);
      return 0;
    case WM_KVS_NOTIFY:
      if (wParam == kKvsNotifyTradeLogin && lParam != 0) {
        KVS_TSLOGIN_NOTIFY change{};
        // The record is copied out, so nothing depends on the payload's alignment. The service id
        // may fill its field without a terminator, hence strnlen below.
        std::memcpy(&change, reinterpret_cast<const void*>(lParam), sizeof change);
        if (change.loggedIn != 0) {
          // A login rebuilds the whole set, and LoadViewSet itself passes on the login state; a
          // logout keeps the views and only tells them.
          LoadViewSet(m_viewSet);
        } else {
          NotifyTradeLogin(std::string(change.tsid, strnlen(change.tsid, sizeof change.tsid)), FALSE, 0);
        }
      }
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

LRESULT CKvtViewWnd::OnTradeViewCommand(WPARAM code, LPARAM lParam) {
  if (code != kTradeViewCmdToBucket && code != kTradeViewCmdAddOrders)
    return CKvtContainerFace::OnTradeViewCommand(code, lParam);
  const TradeViewLocation bucket = GetViewLocation(kLocationOrderBucket);
  if (bucket.IsNone()) {
    // A page without a bucket view: the frame manager's order folder takes the orders, shown for them.
    if (Services().sendToOrderFolder)
      return Services().sendToOrderFolder(WM_TRADE_VIEW_COMMAND, code, lParam, OwnerFrame(), TRUE);
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewWnd: no order folder for the orders");
    return 0;
  }
  // Activating the tab makes the bucket view if it does not exist yet, so there is normally a
  // window to receive the orders. SendMessage returns after the view has handled them, so lParam
  // need only stay valid during the call.
  SelectTabAndActivate(bucket.viewIndex);
  HWND view = GetActiveViewWnd();
  return view != nullptr ? ::SendMessage(view, WM_TRADE_VIEW_COMMAND, code, lParam) : 0;
}

// ---- view sets ----

const CTradeViewSetItem* CKvtViewWnd::FindTradeViewSet(int id) {
  CTradeViewSetMgr& sets = ConfigXmlMgr().GetTradeViewSetMgr();
  if (!sets.IsLoaded()) {
    const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
    sets.Load(CLayoutBuilder::GetTradeViewSetXML(tsid));
  }
  return sets.Find(id);
}

const CTradeGroupItem* CKvtViewWnd::GroupOfViewSet(int id) {
  // Only looks among sets already loaded; unlike FindTradeViewSet, it does not load them.
  const CTradeViewSetItem* set = id >= 0 ? ConfigXmlMgr().GetTradeViewSetMgr().Find(id) : nullptr;
  return set != nullptr ? set->group.get() : nullptr;
}

void CKvtViewWnd::LoadViewSet(int id) {
  const CTradeViewSetItem* set = FindTradeViewSet(id);
  // Kept even when no such set is found: the old views then stay, and the next login tries this id
  // again.
  m_viewSet = id;
  if (set == nullptr || !set->group) return;
  // Must come before m_group changes, because the states are saved under the group still in
  // m_group. The bar follows next, since views made by LoadGroup ask for it while their windows
  // are created.
  SaveAndDestroyViews();
  ApplySetTradeBar(*set);
  m_group = set->group->id - kTradeGroupIdBase;
  m_tabs.LoadGroup(*set->group, FALSE);
  // At this point only the views of a PreCreate group exist, so only they are reached.
  ExchangeViewStates(TRUE, TRUE);
  RecalcLayout();
  const std::string tsid = ActiveTSID();
  const int state = CDealMgr::TradeConnState(tsid);
  NotifyTradeLogin(tsid, state == kTradeStateLoggedIn || state == kTradeStateOnline ? TRUE : FALSE, 0);
  const int count = m_tabs.GetTabCount();
  // A wanted tab outside the set falls back to the first: with 3 tabs, 5 gives tab 0.
  SelectTabAndActivate(m_initialTab >= 0 && m_initialTab < count ? m_initialTab : kFirstSetTab);
}

void CKvtViewWnd::ApplySetTradeBar(const CTradeViewSetItem& set) {
  if (!set.tradeBar) {
    DestroyTradeBar(m_tradeBar);
    return;
  }
  // Noted before the bar is made, as ChangeTrade is told whether the bar is new. An existing bar
  // is reused for the next set.
  const BOOL created = m_tradeBar ? FALSE : TRUE;
  if (!m_tradeBar) {
    auto bar = std::make_unique<CTradeBar>(this);
    // On failure the local pointer deletes the half-made bar and m_tradeBar stays null, so the set
    // is shown without one.
    if (!SetupContainerTradeBar(bar.get(), ActiveTSID(), this, set.tradeBarLayout, kTradeBarOwnerTradeView, TRUE)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewWnd: no trade bar for view set %d", set.id);
      return;
    }
    bar->ShowWindow(SW_SHOW);
    m_tradeBar = std::move(bar);
  }
  // The bar trades the set's market: the emerging stocks' set types emerging orders into it.
  m_tradeBar->ChangeTrade(TradeBarKindOfSet(set.tradeBarType), created);
  m_tradeBar->Invalidate();
}

void CKvtViewWnd::ExchangeViewStates(BOOL loading, BOOL all) {
  // Before the first set is loaded there is no valid group, and nothing is read or written.
  if (m_group < 0 || m_group >= kTradeGroupNone) return;
  CKvtAppProp* layout = LayoutDocument();
  std::unique_ptr<CXTPPropExchangeXMLNode> group =
      layout != nullptr ? layout->FindGroupDoc(m_group + kTradeGroupIdBase, loading) : nullptr;
  if (!group) return;
  if (all) {
    for (int tab = 0; tab < m_tabs.GetTabCount(); ++tab) m_tabs.ExchangeViewState(*group, tab, loading);
  } else if (m_tabs.GetSelectedTab() >= 0) {
    m_tabs.ExchangeViewState(*group, m_tabs.GetSelectedTab(), loading);
  }
}

void CKvtViewWnd::SaveAndDestroyViews() {
  // The pending request is dropped first, as its answer would be for a view about to go.
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  if (m_tabs.Tab().GetSafeHwnd() == nullptr) return;
  ExchangeViewStates(FALSE, TRUE);
  m_tabs.DestroyViews();
}

void CKvtViewWnd::NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int flag) {
  m_tabs.EnableDeal(tsid, loggedIn);
  // Cleared after the views have heard of the logout, since they may hold plain pointers to cached
  // items until then.
  if (!loggedIn) m_tabs.ClearCache();
  TellTradeBarOfLogin(m_tradeBar.get(), tsid, loggedIn, flag);
}

void CKvtViewWnd::ActivateSelectedView() {
  CViewBase* view = m_tabs.ActiveOrNewView(CurrentGroup());
  if (view == nullptr) return;
  // Sent on each activation, not just the first, so a view must cope with repeated initial
  // updates.
  view->SendMessage(WM_INITIALUPDATE, 0, 0);
  view->Invalidate();
}

// ---- what the views ask ----

CTradeBar* CKvtViewWnd::GetTradeBar() { return m_tradeBar.get(); }

// A query view in this window comes first. Otherwise the frame's trade view is asked where its own
// is, and the request is posted there.
BOOL CKvtViewWnd::ShowQueryView(int dealKind) {
  const TradeViewLocation own = GetViewLocation(kLocationQueryView);
  if (own.viewIndex >= 0) {
    SelectTabAndActivate(own.viewIndex);
    return TRUE;
  }
  CMainFrame* frame = OwnerFrame();
  auto* tradeView = frame != nullptr ? dynamic_cast<CKvtViewInterface*>(frame->GetTradeGroupWindow()) : nullptr;
  if (tradeView == nullptr) return FALSE;
  const TradeViewLocation query = tradeView->GetViewLocation(kLocationQueryView);
  const int view = query.viewIndex < 0 ? 0 : query.viewIndex;
  return PostLocationRequest(
      MAKELONG(static_cast<WORD>(GroupOfDealKind(dealKind)), static_cast<WORD>(view)), 0);
}

BOOL CKvtViewWnd::SendToLocatedView(int kind, LPARAM lParam) {
  const TradeViewLocation location = GetViewLocation(kind);
  // A location may name a view of another group; its index would then mean a different tab here,
  // so it is refused.
  if (location.IsNone() || location.groupId != m_group + kTradeGroupIdBase) return FALSE;
  SelectTabAndActivate(location.viewIndex);
  HWND view = GetActiveViewWnd();
  if (view != nullptr) ::SendMessage(view, WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, lParam);
  return TRUE;
}

void CKvtViewWnd::ShorEvoruGroup(int groupIndex, int viewIndex, int /*subTab*/, std::unique_ptr<COrder> order) {
  if (m_tabs.Tab().GetSafeHwnd() == nullptr) return;
  // Without a group the tabs stay as they are, and only the order is handled.
  if (groupIndex != kTradeGroupNone) {
    const int set = ViewSetOfGroup(groupIndex);
    // Set before LoadViewSet, which reads it to choose the tab. It also stays in force for the
    // reload at a later login.
    m_initialTab = viewIndex;
    if (set == m_viewSet) {
      SelectTabAndActivate(viewIndex);
    } else {
      LoadViewSet(set);
    }
  }
  // The order goes into the trade bar's form (the form copies it); it is the window's to delete either way.
  if (order) PutOrderIntoTradeBar(m_tradeBar.get(), *order, ActiveTSID());
}

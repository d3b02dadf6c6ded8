#include "trade/KvtView.h"


#include "config/ConfigXmlMgr.h"
#include "config/TradeGroupItem.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/ui/ViewBase.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "trade/ContainerTradeBar.h"
#include "trade/KvtViewConstants.h"
#include "trade/views/VierEvoru.h"
#include "trade/views/ViewTabContainer.h"

namespace {

constexpr const char* kLogName = "CKvtView";
constexpr int kFirstTab = 0;
constexpr int kStockGroup = 0;
constexpr int kFutOptGroup = 1;
constexpr int kEmergingGroup = 11;
// The order-list group, whose trade bar the bar's owner kind names apart.
constexpr int kOrderListGroup = 12;

void LogViewFailure(const char* action, const std::string& text) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::%s() %s", kLogName, action, text.c_str());
}

}  // namespace

CKvtView::CKvtView() = default;

CKvtView::~CKvtView() = default;

int CKvtView::GroupTradeKind(int group, int lastFutOptDealKind) {
  switch (group) {
    case 0: case 4: case 5: case 6: case 12:
      return kDealTypeStock;
    case 1: case 7:
      return lastFutOptDealKind == kNoDealKind ? kDealTypeFutures : lastFutOptDealKind;
    case 9: case 10:
      return kDealTypeHongKong;
    case 11:
      return kDealTypeEmerging;
    default:
      return kNoTradeBarKind;
  }
}

int CKvtView::TradingGroupOf(int group) {
  if (group == 1 || group == 7) return kFutOptGroup;
  if (group == kEmergingGroup) return kEmergingGroup;
  return kStockGroup;
}

// ---- windows ----

int CKvtView::OnCreate(LPCREATESTRUCT createStruct) {
  if (CkvView::OnCreate(createStruct) == -1) return -1;
  if (CMainFrame* frame = OwnerFrame()) frame->SetTradeGroupWindow(this);
  if (!m_tabs.Create()) return -1;
  return 0;
}

void CKvtView::OnDestroy() {
  SaveAndDestroyViews();
  DestroyTradeBar();
  if (CMainFrame* frame = OwnerFrame(); frame != nullptr && frame->GetTradeGroupWindow() == this)
    frame->SetTradeGroupWindow(nullptr);
  CkvView::OnDestroy();
}

void CKvtView::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) RecalcLayout(cx, cy);
}

void CKvtView::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}

void CKvtView::OnInitialUpdate() {
  // The trade view shows no page content: its tabs come with the group the frame chooses, its trade bar with
  // the active trade pane's layout.
  if (!LayoutHasTradeBar(LayoutDocument())) {
    DestroyTradeBar();
  } else if (!m_tradeBar) {
    BuildTradeBar();
  }
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
}

void CKvtView::RecreateTradeBar() {
  DestroyTradeBar();
  if (LayoutHasTradeBar(LayoutDocument())) BuildTradeBar();
  if (m_group < kTradeGroupNone) ApplyGroupToTradeBar(m_group);
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
}

void CKvtView::BuildTradeBar() {
  auto bar = std::make_unique<CTradeBar>(this);
  if (!SetupContainerTradeBar(bar.get(), ActiveTSID(), this, TradeBarLayoutClass(LayoutDocument()),
                              kTradeBarOwnerTradeView, TRUE)) {
    LogViewFailure("BuildTradeBar", "no trade bar for " + ActiveTSID());
    return;
  }
  // The bar hands its orders to the workspace: an order list shown there lists them, else the main frame sends
  // them (OnTradeViewCommand).
  bar->ShowWindow(SW_SHOW);
  bar->Invalidate();
  m_tradeBar = std::move(bar);
}

void CKvtView::DestroyTradeBar() { ::DestroyTradeBar(m_tradeBar); }

void CKvtView::ApplyGroupToTradeBar(int index) {
  if (!m_tradeBar || m_tradeBar->GetSafeHwnd() == nullptr) return;
  const int kind = GroupTradeKind(index, m_lastDealKind);
  if (kind == kNoTradeBarKind) {
    m_tradeBar->EnableWindow(FALSE);
    m_tradeBar->ShowWindow(SW_HIDE);
  } else {
    m_tradeBar->EnableWindow(TRUE);
    m_tradeBar->ShowWindow(SW_SHOW);
    m_tradeBar->SetOwnerKind(index == kOrderListGroup ? kTradeBarOwnerListGroup : kTradeBarOwnerTradeView);
    const BOOL changed = m_group != kTradeGroupNone && m_group != index ? TRUE : FALSE;
    m_tradeBar->ChangeTrade(kind, changed);
  }
  if (CDealHelper* helper = m_tradeBar->GetActiveTradeDlgDealHelper()) {
    const std::string tsid = ActiveTSID();
    const int state = CDealMgr::TradeConnState(tsid);
    helper->EnableDeal(tsid, state == kTradeStateLoggedIn || state == kTradeStateOnline ? TRUE : FALSE, 0);
  }
}

void CKvtView::RecalcLayout(int cx, int cy) {
  // An enabled trade bar keeps its own height at the top; the tabs (or the single view) fill the rest.
  const int top = PlaceTradeBar(m_tradeBar.get(), cx);
  m_tabs.Place(CRect(0, top, cx, cy));
}

BOOL CKvtView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return TakeTabChange(lParam) ? TRUE : CkvView::OnNotify(wParam, lParam, result);
}

LRESULT CKvtView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (TakeContainerMessage(message, wParam, lParam, &result)) return result;
  if (message != WM_TRADEVIEW_SELECT_TAB) return CkvView::WindowProc(message, wParam, lParam);
  SelectTabAndActivate(static_cast<int>(lParam));
  return 0;
}

LRESULT CKvtView::OnTradeViewCommand(WPARAM code, LPARAM lParam) {
  if (code == kTradeViewCmdSendOrder) {
    auto* view = dynamic_cast<CVierEvoru*>(CWnd::FromHandle(GetActiveViewWnd()));
    if (view != nullptr && view->GetListFlag() != 0) return view->SendMessage(WM_TRADE_VIEW_COMMAND, code, lParam);
  }
  return CKvtContainerFace::OnTradeViewCommand(code, lParam);
}

BOOL CKvtView::PreTranslateMessage(MSG* msg) {
  if (CkvView::PreTranslateMessage(msg)) return TRUE;
  if (msg->message != WM_KEYDOWN || GetSafeHwnd() == nullptr || m_tabs.Tab().GetSafeHwnd() == nullptr ||
      m_tabs.Tab().GetItemCount() == 0 || GetKeyState(VK_CONTROL) >= 0)
    return FALSE;
  int step = 0;
  switch (static_cast<UINT>(msg->wParam)) {
    case VK_TAB: step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1; break;
    case VK_PRIOR: step = -1; break;
    case VK_NEXT: step = 1; break;
    default: return FALSE;
  }
  // As the user's click: the container hears TCN_SELCHANGE and activates the tab's view.
  m_tabs.Tab().SelectCyclic(step);
  return TRUE;
}

// ---- groups ----

CTradeGroupItem* CKvtView::FindGroupRecord(int groupId) const {
  return ConfigXmlMgr().GetTradeLayoutMgr().FindGroup(groupId);
}

BOOL CKvtView::SwitchGroup(int index) {
  if (index < 0 || index >= kTradeGroupNone) return FALSE;
  const int groupId = index + kTradeGroupIdBase;
  CKvtAppProp* layout = LayoutDocument();
  // A group neither the layout document nor the layout library has leaves the views as they are.
  if ((layout == nullptr || layout->GetGroupXML(groupId).empty()) && FindGroupRecord(groupId) == nullptr) {
    LogViewFailure("SwitchGroup", StrFormat("no group %d", groupId));
    return FALSE;
  }
  if (m_tradeBar) {
    const int trade = m_tradeBar->GetTrade();
    if (trade == kDealTypeFutures || trade == kDealTypeOption || trade == 3 || trade == kDealTypeFuturesCombo)
      m_lastDealKind = trade;
  }
  SaveAndDestroyViews();
  ApplyGroupToTradeBar(index);
  m_group = index;
  m_groupId = groupId;
  // The layout document holds the views' saved states (those just saved too): the layout library's record of
  // the group is taken from it afresh, so that the views read them when they are made.
  if (layout != nullptr) {
    const std::string xml = layout->GetGroupXML(m_groupId);
    if (!xml.empty()) ConfigXmlMgr().GetTradeLayoutMgr().LoadGroupFromString(xml, m_groupId, 0);
  }
  if (!LoadGroup(m_groupId)) {
    LogViewFailure("SwitchGroup", StrFormat("no group %d", m_groupId));
    return FALSE;
  }
  const CTradeGroupItem* group = FindGroupRecord(m_groupId);
  const int initView = group != nullptr ? group->initView : -1;
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
  if (!m_tabs.IsHtmlMode()) {
    if (initView < 0 || initView >= m_tabs.Tab().GetItemCount()) {
      m_tabs.Tab().SetCurSel(kFirstTab);
    } else if (m_tabs.Tab().GetCurSel() != initView) {
      m_tabs.Tab().SetCurSel(initView);
    }
  }
  PostMessage(WM_TRADEVIEW_ACTIVATE);
  return TRUE;
}

void CKvtView::InitGroup(int groupId) {
  m_groupId = groupId;
  m_group = groupId - kTradeGroupIdBase;
  SaveAndDestroyViews();
  if (!LoadGroup(groupId)) return;
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
  NotifyTradeLogin(ActiveTSID(), TRUE, 0);
  const int tab = m_initialTab >= 0 && m_initialTab < m_tabs.Tab().GetItemCount() ? m_initialTab : kFirstTab;
  SelectTabAndActivate(tab);
}

BOOL CKvtView::LoadGroup(int groupId) {
  const CTradeGroupItem* group = FindGroupRecord(groupId);
  if (group == nullptr) return FALSE;
  m_tabs.LoadGroup(*group, TRUE);
  return TRUE;
}

void CKvtView::GivePendingOrders(CViewBase* view) {
  if (m_pending.empty()) return;
  std::vector<COrder*> orders;
  for (const auto& order : m_pending) orders.push_back(order.get());
  view->SetOrder(orders);
  // The view copied what it keeps: the container's list goes.
  m_pending.clear();
}

void CKvtView::ActivateSelectedView() {
  CViewBase* view = m_tabs.ActiveOrNewView(FindGroupRecord(m_groupId));
  if (view == nullptr && GetActiveViewWnd() == nullptr) return;
  if (view != nullptr && view->GetSafeHwnd() != nullptr) {
    view->SendMessage(WM_INITIALUPDATE, 0, 0);
    GivePendingOrders(view);
    if (std::unique_ptr<COrder> order = std::move(m_pendingEntry)) HandOrderToView(view, *order);
    view->Invalidate();
  }
  if (CMainFrame* frame = OwnerFrame()) {
    frame->OnUpdateFrameTitle();
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s TAB_CHANGE %s", kLogName, GetActiveTabTitle().c_str());
  }
}

void CKvtView::ExchangeViewStates(BOOL loading, BOOL all) {
  if (m_group < 0 || m_group >= kTradeGroupNone) return;
  CKvtAppProp* layout = LayoutDocument();
  std::unique_ptr<CXTPPropExchangeXMLNode> group = layout != nullptr ? layout->FindGroupDoc(m_groupId, loading) : nullptr;
  if (!group) return;
  if (all) {
    for (int tab = 0; tab < m_tabs.Tab().GetItemCount(); ++tab) m_tabs.ExchangeViewState(*group, tab, loading);
  } else if (m_tabs.Tab().GetCurSel() >= 0) {
    m_tabs.ExchangeViewState(*group, m_tabs.Tab().GetCurSel(), loading);
  }
  if (loading) InitGroup(m_groupId);
}

void CKvtView::SaveAndDestroyViews() {
  if (m_group < 0 || m_group >= kTradeGroupNone) return;
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  CKvtAppProp* layout = LayoutDocument();
  if (std::unique_ptr<CXTPPropExchangeXMLNode> group = layout != nullptr ? layout->FindGroupDoc(m_groupId, FALSE) : nullptr) {
    int selected = m_tabs.Tab().GetCurSel();
    PX_Int(group.get(), "InitView", selected, -1);
    for (int tab = 0; tab < m_tabs.Tab().GetItemCount(); ++tab) m_tabs.ExchangeViewState(*group, tab, FALSE);
  }
  m_tabs.DestroyViews();
}

// ---- what the frame and the views ask ----

BOOL CKvtView::SelectTab(int tab) {
  if (m_tabs.Tab().GetSafeHwnd() == nullptr || tab < 0 || tab >= m_tabs.Tab().GetItemCount()) return FALSE;
  SelectTabAndActivate(tab);
  return TRUE;
}

void CKvtView::HandOrderToView(CViewBase* view, COrder& order) {
  if (auto* entry = dynamic_cast<CVierEvoru*>(view)) {
    // Under the bar the group's views share, the view has no form of its own: the shared bar takes the order.
    if (entry->TakeOrderToTradeBar(&order) == 0) TakeOrderToSharedBar(order);
  } else {
    view->SetOrder({&order});
  }
}

void CKvtView::TakeOrderToSharedBar(COrder& order) {
  if (!m_tradeBar || m_tradeBar->GetSafeHwnd() == nullptr || !m_tradeBar->IsWindowVisible()) return;
  m_tradeBar->ChangeTrade(order.dealType, FALSE);
  if (CDealHelper* helper = m_tradeBar->GetActiveTradeDlgDealHelper()) helper->TakeOrder(1, &order);
}

BOOL CKvtView::GiveOrderToActiveView(const COrder& order) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  COrder copy = order;
  if (auto* view = dynamic_cast<CViewBase*>(CWnd::FromHandle(GetActiveViewWnd()))) {
    HandOrderToView(view, copy);
    return TRUE;
  }
  // A group just switched to makes its view at the activation it posted: the order waits for that view.
  if (GetActiveViewWnd() != nullptr || GetSelectedTab() < 0) return FALSE;
  m_pendingEntry = std::make_unique<COrder>(order);
  return TRUE;
}

BOOL CKvtView::GiveOrdersToActiveView(const std::vector<COrder*>& orders) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  if (auto* view = dynamic_cast<CViewBase*>(CWnd::FromHandle(GetActiveViewWnd()))) {
    view->SetOrder(orders);
    return TRUE;
  }
  // A group just switched to makes its view at the activation it posted: the orders wait for that view.
  if (GetActiveViewWnd() != nullptr || GetSelectedTab() < 0) return FALSE;
  for (const COrder* order : orders)
    if (order != nullptr) m_pending.push_back(std::make_unique<COrder>(*order));
  return TRUE;
}

CTradeBar* CKvtView::GetTradeBar() { return m_tradeBar.get(); }

BOOL CKvtView::ShowQueryView(int /*dealKind*/) {
  const TradeViewLocation query = GetViewLocation(kLocationQueryView);
  if (query.IsNone()) return FALSE;
  return PostLocationRequest(
      MAKELONG(static_cast<WORD>(query.groupId - kTradeGroupIdBase), static_cast<WORD>(query.viewIndex)), 0);
}

void CKvtView::SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) { m_pending = std::move(orders); }

void CKvtView::ShorEvoruGroup(int groupIndex, int viewIndex, int /*subTab*/, std::unique_ptr<COrder> order) {
  if (groupIndex != kTradeGroupNone) {
    const int trading = TradingGroupOf(groupIndex);
    if (trading != m_group) SwitchGroup(trading);
  }
  if (viewIndex != -1) SendMessage(WM_TRADEVIEW_SELECT_TAB, static_cast<WPARAM>(TradingGroupOf(groupIndex)), viewIndex);
  // The order goes into the trade bar's form (the form copies it); it is the container's to delete either way.
  if (order) PutOrderIntoTradeBar(m_tradeBar.get(), *order, ActiveTSID());
}

void CKvtView::NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int flag) {
  m_tabs.EnableDeal(tsid, loggedIn);
  if (!loggedIn) m_tabs.ClearCache();
  TellTradeBarOfLogin(m_tradeBar.get(), tsid, loggedIn, flag);
}

std::string CKvtView::GetActiveTabTitle() {
  if (m_tabs.IsHtmlMode()) return GetTabCaption(0);
  // A tab of sub-views is named by the sub-view it shows.
  if (auto* container = dynamic_cast<CViewTabContainer*>(GetView(GetSelectedTab())))
    return container->GetSelectedCaption();
  return GetTabCaption(GetSelectedTab());
}

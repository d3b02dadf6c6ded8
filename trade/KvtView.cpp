#include "trade/KvtView.h"

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/TradeGroupItem.h"
#include "config/TradeLayoutMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/ui/ViewBase.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeWorkspaceIds.h"
#include "pages/modules/ChildFrame.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"

namespace {

constexpr const char* kLogName = "CKvtView";
constexpr const char* kViewSection = "View-";
// The element a view's own text is read below (the record keeps each View element on its own).
constexpr const char* kViewHolder = "Group";
constexpr DWORD kTabStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr int kFirstTab = 0;
constexpr int kStockGroup = 0;
constexpr int kFutOptGroup = 1;
constexpr int kEmergingGroup = 11;

std::string ViewSectionName(int index) { return StrFormat("%s%d", kViewSection, index); }

// The locations in the kind order of the view interface, from the group record.
std::array<TradeViewLocation, kLocationKinds> LocationsOf(const CTradeGroupItem& group) {
  auto at = [](const TradeViewPoint& point) { return TradeViewLocation{point.x, point.y}; };
  std::array<TradeViewLocation, kLocationKinds> locations;
  locations[kLocationQueryView] = at(group.queryView);
  locations[kLocationMatchView] = at(group.matchView);
  locations[kLocationOrderBucket] = at(group.orderBucket);
  locations[kLocationOrderView] = at(group.orderView);
  locations[kLocationTrackView] = at(group.trackView);
  locations[kLocationPreOrderView] = at(group.preOrderView);
  return locations;
}

void LogViewFailure(const char* action, const std::string& text) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::%s() %s", kLogName, action, text.c_str());
}

}  // namespace

CKvtView::CKvtView() = default;

CKvtView::~CKvtView() {
  m_views.clear();
  m_single.reset();
}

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
  if (!m_tab.Create(kTabStyle, CRect(), this, CKvtMainTab::kControlId)) return -1;
  return 0;
}

void CKvtView::OnDestroy() {
  SaveAndDestroyViews();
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
  // The trade view shows no page content: its tabs come with the group the frame chooses.
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
}

void CKvtView::RecalcLayout(int cx, int cy) {
  // No trade bar yet: the tabs (or the single view) fill the view.
  const CRect area(0, 0, cx, cy);
  if (m_tab.GetSafeHwnd() != nullptr) {
    m_tab.MoveWindow(area);
    m_tab.ShowWindow(m_htmlMode ? SW_HIDE : SW_SHOW);
  }
  if (m_single && m_single->GetSafeHwnd() != nullptr) {
    m_single->MoveWindow(area);
    m_single->ShowWindow(m_htmlMode ? SW_SHOW : SW_HIDE);
  }
}

BOOL CKvtView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == CKvtMainTab::kControlId && header->code == TCN_SELCHANGE) {
    m_tab.Invalidate();
    if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
    ActivateSelectedView();
    return TRUE;
  }
  return CkvView::OnNotify(wParam, lParam, result);
}

LRESULT CKvtView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADEVIEW_ACTIVATE:
      ActivateSelectedView();
      return 0;
    case WM_TRADEVIEW_SELECT_TAB:
      SelectTabAndActivate(static_cast<int>(lParam));
      return 0;
    default:
      return CkvView::WindowProc(message, wParam, lParam);
  }
}

BOOL CKvtView::PreTranslateMessage(MSG* msg) {
  if (CkvView::PreTranslateMessage(msg)) return TRUE;
  if (msg->message != WM_KEYDOWN || GetSafeHwnd() == nullptr || m_tab.GetSafeHwnd() == nullptr ||
      m_tab.GetItemCount() == 0 || GetKeyState(VK_CONTROL) >= 0)
    return FALSE;
  int step = 0;
  switch (static_cast<UINT>(msg->wParam)) {
    case VK_TAB: step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1; break;
    case VK_PRIOR: step = -1; break;
    case VK_NEXT: step = 1; break;
    default: return FALSE;
  }
  // As the user's click: the container hears TCN_SELCHANGE and activates the tab's view.
  m_tab.SelectCyclic(step);
  return TRUE;
}

// ---- groups ----

CMainFrame* CKvtView::OwnerFrame() const {
  return dynamic_cast<CMainFrame*>(const_cast<CKvtView*>(this)->GetOwnerMainFrame(const_cast<CKvtView*>(this)));
}

CWnd* CKvtView::GetOwnerMainFrame(CWnd* wnd) {
  for (CWnd* at = wnd; at != nullptr; at = at->GetParent()) {
    if (auto* frame = dynamic_cast<CMainFrame*>(at)) return frame;
    if (auto* child = dynamic_cast<CChildFrame*>(at)) {
      if (auto* frame = dynamic_cast<CMainFrame*>(child->GetHost())) return frame;
    }
  }
  return nullptr;
}

CKvtAppProp* CKvtView::LayoutDocument() const {
  CMainFrame* frame = OwnerFrame();
  return frame != nullptr ? frame->GetTradeLayoutDocument() : nullptr;
}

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
  SaveAndDestroyViews();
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
  if (!m_htmlMode) {
    if (initView < 0 || initView >= m_tab.GetItemCount()) {
      m_tab.SetCurSel(kFirstTab);
    } else if (m_tab.GetCurSel() != initView) {
      m_tab.SetCurSel(initView);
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
  NotifyTradeLogin(GetActiveTSID(this), TRUE, 0);
  const int tab = m_initialTab >= 0 && m_initialTab < m_tab.GetItemCount() ? m_initialTab : kFirstTab;
  SelectTabAndActivate(tab);
}

BOOL CKvtView::LoadGroup(int groupId) {
  const CTradeGroupItem* group = FindGroupRecord(groupId);
  if (group == nullptr) return FALSE;
  m_htmlMode = group->htmlMode;
  m_locations = LocationsOf(*group);
  m_views.clear();
  m_views.resize(static_cast<size_t>(std::max(group->viewCount, 0)));
  if (m_htmlMode) {
    if (group->viewCount > 0) {
      m_tab.InsertView(0, group->GetViewDescription(0), nullptr, -1);
      AddView(groupId, 0);
    }
    return TRUE;
  }
  for (int i = 0; i < group->viewCount; ++i) m_tab.InsertView(i, group->GetViewDescription(i), nullptr, -1);
  if (group->preCreate) {
    for (int i = 0; i < group->viewCount; ++i) AddView(groupId, i);
  }
  return TRUE;
}

CViewBase* CKvtView::AddView(int groupId, int index) {
  const CTradeGroupItem* group = FindGroupRecord(groupId);
  const std::string xml = group != nullptr ? group->GetViewDocument(index) : std::string();
  if (xml.empty()) return nullptr;
  CXTPPropExchangeXMLNode holder(TRUE, kViewHolder);
  if (!holder.LoadFromString(StrFormat("<%s>%s</%s>", kViewHolder, xml.c_str(), kViewHolder))) {
    LogViewFailure("AddView", "Exception! ErrMsg: the view's layout does not parse.");
    return nullptr;
  }
  CKvtPropExchangeXMLNode node(TRUE, holder, ViewSectionName(index));
  std::string className, description;
  int footer = 0, icon = -1, noTitle = 0, viewData = 0;
  PX_String(&node, "Class", className);
  PX_Int(&node, "Footer", footer, 0);
  PX_String(&node, "Description", description);
  PX_Int(&node, "IconIndex", icon, -1);
  PX_Int(&node, "NoTitle", noTitle, 0);
  PX_Int(&node, "ViewData", viewData, 0);
  auto describe = [&](const std::string& message) {
    return StrFormat("%s%s %s%s, %s%u, %s%s, %s%d, %s%d, %s%u", "Exception! ErrMsg:", message.c_str(),
                     "ClassName:", className.c_str(), "FooterID:", static_cast<unsigned>(footer), "TabText:",
                     description.c_str(), "IdxIcon:", icon, "DisableIndicator:", noTitle, "ViewData:",
                     static_cast<unsigned>(viewData));
  };
  // Only trade views of classes registered at start-up can be made.
  const CRuntimeClass* cls = className.empty() ? nullptr : CRuntimeClass::FromName(className);
  std::unique_ptr<CObject> object(cls != nullptr ? cls->CreateObject() : nullptr);
  std::unique_ptr<CViewBase> view(dynamic_cast<CViewBase*>(object.get()));
  if (!view) {
    LogViewFailure("AddView", describe("PX_RuntimeClass failed, pClass is NULL."));
    return nullptr;
  }
  object.release();
  CViewBase* made = DoAddView(std::move(view), index, icon, static_cast<DWORD>(viewData),
                              static_cast<DWORD>(footer), noTitle == 1 ? TRUE : FALSE, m_htmlMode);
  if (made == nullptr) {
    LogViewFailure("AddView", describe("DoAddView failed, pView is NULL."));
    return nullptr;
  }
  made->SetKvtViewFace(this);
  // The trade service's report configuration: none is offered yet.
  made->SetActiveConfigFace(nullptr);
  made->DoPropExchange(&node);
  return made;
}

CViewBase* CKvtView::DoAddView(std::unique_ptr<CViewBase> view, int index, int /*icon*/, DWORD viewData,
                               DWORD footer, BOOL noTitle, BOOL single) {
  view->SetFooterID(footer);
  view->EnableIndicator(noTitle ? FALSE : TRUE);
  CWnd* parent = single ? static_cast<CWnd*>(this) : static_cast<CWnd*>(&m_tab);
  if (!view->CreateView(parent, CRect(), kTradeViewFirstControlId + static_cast<UINT>(index))) {
    LogViewFailure("DoAddView", "Exception! ErrMsg:couldn't create client tab for view.");
    return nullptr;
  }
  view->SetViewData(viewData);
  if (!single && !m_tab.SetHandle(index, view.get())) {
    LogViewFailure("DoAddView", "Exception! ErrMsg:m_wndTabControl GetItem failed.");
    return nullptr;
  }
  CViewBase* made = view.get();
  if (single) {
    m_single = std::move(view);
  } else {
    if (static_cast<size_t>(index) >= m_views.size()) m_views.resize(static_cast<size_t>(index) + 1);
    m_views[static_cast<size_t>(index)] = std::move(view);
  }
  return made;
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
  HWND active = GetActiveViewWnd();
  CViewBase* view = nullptr;
  if (active == nullptr) {
    const int tab = m_tab.GetCurSel();
    if (tab < 0) return;
    view = AddView(m_groupId, tab);
    // A view that cannot be made leaves its tab empty; the next activation tries again.
    if (view == nullptr) return;
    // Selecting the tab again shows the window just attached to it.
    m_tab.SetCurSel(tab);
  } else {
    view = dynamic_cast<CViewBase*>(CWnd::FromHandle(active));
  }
  if (view != nullptr && view->GetSafeHwnd() != nullptr) {
    view->SendMessage(WM_INITIALUPDATE, 0, 0);
    GivePendingOrders(view);
    view->Invalidate();
  }
  if (CMainFrame* frame = OwnerFrame()) {
    frame->OnUpdateFrameTitle();
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s TAB_CHANGE %s", kLogName, GetActiveTabTitle().c_str());
  }
}

void CKvtView::SelectTabAndActivate(int tab) {
  if (tab < 0 || tab >= m_tab.GetItemCount()) return;
  m_tab.SetCurSel(tab);
  m_tab.Invalidate();
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  ActivateSelectedView();
}

void CKvtView::ExchangeViewState(CXTPPropExchangeXMLNode& group, int tab, BOOL loading) {
  auto* view = dynamic_cast<CViewBase*>(m_tab.GetItemWnd(tab));
  if (view == nullptr) return;
  CKvtPropExchangeXMLNode node(loading, group, ViewSectionName(tab));
  view->DoPropExchange(&node);
}

void CKvtView::ExchangeViewStates(BOOL loading, BOOL all) {
  if (m_group < 0 || m_group >= kTradeGroupNone) return;
  CKvtAppProp* layout = LayoutDocument();
  std::unique_ptr<CXTPPropExchangeXMLNode> group = layout != nullptr ? layout->FindGroupDoc(m_groupId, loading) : nullptr;
  if (!group) return;
  if (all) {
    for (int tab = 0; tab < m_tab.GetItemCount(); ++tab) ExchangeViewState(*group, tab, loading);
  } else if (m_tab.GetCurSel() >= 0) {
    ExchangeViewState(*group, m_tab.GetCurSel(), loading);
  }
  if (loading) InitGroup(m_groupId);
}

void CKvtView::SaveAndDestroyViews() {
  if (m_group < 0 || m_group >= kTradeGroupNone) return;
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  CKvtAppProp* layout = LayoutDocument();
  if (std::unique_ptr<CXTPPropExchangeXMLNode> group = layout != nullptr ? layout->FindGroupDoc(m_groupId, FALSE) : nullptr) {
    int selected = m_tab.GetCurSel();
    PX_Int(group.get(), "InitView", selected, -1);
    for (int tab = 0; tab < m_tab.GetItemCount(); ++tab) ExchangeViewState(*group, tab, FALSE);
  }
  // The tabs go before their views, so no tab is left holding a window that is gone.
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.DeleteAllItems();
  m_views.clear();
  m_single.reset();
}

// ---- what the frame and the views ask ----

int CKvtView::GetTabCount() { return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetItemCount() : 0; }

int CKvtView::GetSelectedTab() { return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetCurSel() : -1; }

BOOL CKvtView::SelectTab(int tab) {
  if (m_tab.GetSafeHwnd() == nullptr || tab < 0 || tab >= m_tab.GetItemCount()) return FALSE;
  SelectTabAndActivate(tab);
  return TRUE;
}

BOOL CKvtView::GiveOrderToActiveView(const COrder& order) {
  COrder copy = order;
  return GiveOrdersToActiveView({&copy});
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

CTradeBar* CKvtView::GetTradeBar() {
  // The trade bar of the trade library is not part of this container yet.
  return nullptr;
}

TradeViewLocation CKvtView::GetViewLocation(int kind) {
  if (kind < 0 || kind >= kLocationKinds) return TradeViewLocation{};
  return m_locations[static_cast<size_t>(kind)];
}

HWND CKvtView::GetActiveViewWnd() {
  if (m_htmlMode) return m_single ? m_single->GetSafeHwnd() : nullptr;
  if (m_tab.GetSafeHwnd() == nullptr) return nullptr;
  const int tab = m_tab.GetCurSel();
  CWnd* page = tab >= 0 ? m_tab.GetItemWnd(tab) : nullptr;
  return page != nullptr ? page->GetSafeHwnd() : nullptr;
}

bool CKvtView::AddCacheItem(CKvtCacheItem* item) {
  // A refused item stays the caller's.
  if (item == nullptr || m_cache.Find(item->GetKey())) return false;
  return m_cache.Add(std::shared_ptr<CKvtCacheItem>(item));
}

std::vector<CKvtCacheItem*> CKvtView::FindCacheItems(const std::string& name) {
  std::vector<CKvtCacheItem*> items;
  for (const auto& item : m_cache.FindAll(name)) items.push_back(item.get());
  return items;
}

CKvtCacheItem* CKvtView::FindCacheItem(const std::string& name, int key1, int key2) {
  return m_cache.Find(KvtCacheKey{name, key1, key2}).get();
}

std::string CKvtView::GetTabCaption(int tab) {
  if (m_tab.GetSafeHwnd() == nullptr || tab < 0 || tab >= m_tab.GetItemCount()) return std::string();
  return m_tab.GetItemText(tab);
}

CViewBase* CKvtView::GetView(int tab) {
  if (m_tab.GetSafeHwnd() == nullptr || tab < 0 || tab >= m_tab.GetItemCount()) return nullptr;
  return dynamic_cast<CViewBase*>(m_tab.GetItemWnd(tab));
}

BOOL CKvtView::ShowQueryView(int /*dealKind*/) {
  const TradeViewLocation query = GetViewLocation(kLocationQueryView);
  if (query.IsNone()) return FALSE;
  return PostLocationRequest(
      MAKELONG(static_cast<WORD>(query.groupId - kTradeGroupIdBase), static_cast<WORD>(query.viewIndex)), 0);
}

BOOL CKvtView::PostLocationRequest(WPARAM wParam, LPARAM lParam) {
  CMainFrame* frame = OwnerFrame();
  return frame != nullptr ? frame->PostMessage(WM_TRADE_OPEN_ORDER, wParam, lParam) : FALSE;
}

BOOL CKvtView::IsTradeWorkspace() {
  CMainFrame* frame = OwnerFrame();
  if (frame == nullptr) return TRUE;
  return frame->GetTabKind(frame->GetCurWorkspace()) == kWorkspaceKindTrade ? TRUE : FALSE;
}

void CKvtView::SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) { m_pending = std::move(orders); }

std::string CKvtView::GetUserDataPath() { return CConfig::GetUserDataPath(); }

CKvtAppProp* CKvtView::GetTradeAppProp(CWnd* wnd) {
  auto* frame = dynamic_cast<CMainFrame*>(GetOwnerMainFrame(wnd));
  return frame != nullptr ? frame->GetTradeLayoutDocument() : nullptr;
}

std::string CKvtView::GetActiveTSID(CWnd* wnd) {
  CKvtAppProp* layout = GetTradeAppProp(wnd);
  return layout != nullptr ? layout->GetTSID() : std::string();
}

std::string CKvtView::GetSourceName(const std::string&, int, int) {
  // The trade services offer no report configuration yet, so no source has a name.
  return std::string();
}

BOOL CKvtView::SearchSymbol(CWnd*, CWnd*, const std::string& text, std::string*, std::string*) {
  LogViewFailure("SearchSymbol", "no symbol search for " + text);
  return FALSE;
}

void CKvtView::RunMenuHandler(int, const std::string&, const std::string& handlerClass) {
  LogViewFailure("RunMenuHandler", "no menu handler " + handlerClass);
}

BOOL CKvtView::BuildEncryptedTimePwd(std::string*, const std::string& tsid) {
  LogViewFailure("BuildEncryptedTimePwd", "not available for " + tsid);
  return FALSE;
}

void CKvtView::SignalTradeServer(const std::string& tsid, int action) {
  LogViewFailure("SignalTradeServer", StrFormat("not available for %s (%d)", tsid.c_str(), action));
}

std::string CKvtView::GetMainUID() { return std::string(); }

void CKvtView::ShorEvoruGroup(int groupIndex, int viewIndex, int /*subTab*/, std::unique_ptr<COrder> /*order*/) {
  // The order would go to the trade bar, which this container does not have yet: it is dropped.
  if (groupIndex != kTradeGroupNone) {
    const int trading = TradingGroupOf(groupIndex);
    if (trading != m_group) SwitchGroup(trading);
  }
  if (viewIndex != -1) SendMessage(WM_TRADEVIEW_SELECT_TAB, static_cast<WPARAM>(TradingGroupOf(groupIndex)), viewIndex);
}

void CKvtView::NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int /*flag*/) {
  if (m_htmlMode) {
    if (m_single && m_single->GetSafeHwnd() != nullptr) m_single->EnableDeal(tsid, loggedIn);
  } else {
    for (int tab = 0; tab < GetTabCount(); ++tab) {
      CViewBase* view = GetView(tab);
      if (view != nullptr && view->GetSafeHwnd() != nullptr) view->EnableDeal(tsid, loggedIn);
    }
  }
  if (!loggedIn) m_cache.Clear();
}

std::string CKvtView::GetActiveTabTitle() {
  if (m_htmlMode) return GetTabCaption(0);
  return GetTabCaption(GetSelectedTab());
}

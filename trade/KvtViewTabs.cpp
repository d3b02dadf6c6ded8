/*
 * Turns a trade group's record into tabs and view windows and keeps track of which is which.
 * LoadGroup puts in the tabs, and ActiveOrNewView later makes the selected tab's view through
 * AddSectionView, which reads the View element, and DoAddView, which creates the window and stores
 * the view. In tab mode the views are owned in m_views while the tab control only points to their
 * windows, so both must be changed together; in HTML mode the one view sits in m_single and no tab
 * points to it. DestroyViews has to run before another group is loaded.
 */
#include "trade/KvtViewTabs.h"

#include <algorithm>

#include "config/TradeGroupItem.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/ViewBase.h"
#include "platform/ui/CommCtrl.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"

namespace {

constexpr const char* kViewSection = "View-";
// The element a view's own text is read below (the record keeps each View element on its own).
constexpr const char* kViewHolder = "Group";
// The views are children of the tab control in tab mode and its sibling in HTML mode, so both clip
// styles keep the strip from painting over them.
constexpr DWORD kTabStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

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

}  // namespace

// m_tab points either to the container's strip or to m_ownTab, so the other methods need not know
// which one is in use.
CKvtViewTabs::CKvtViewTabs(CWnd* container, CKvtViewInterface* face, const char* logSource, CKvtMainTab* strip)
    : m_container(container),
      m_face(face),
      m_logSource(logSource),
      m_tab(strip != nullptr ? strip : &m_ownTab),
      m_ownsTab(strip == nullptr ? TRUE : FALSE) {}

// The views are destroyed here, while the tab control and the cache still exist. Left to member
// order, the cache, declared last, would go before them.
CKvtViewTabs::~CKvtViewTabs() {
  m_views.clear();
  m_single.reset();
}

BOOL CKvtViewTabs::Create() {
  // With a strip of the container's own, this only reports whether its window exists already.
  if (!m_ownsTab) return m_tab->GetSafeHwnd() != nullptr ? TRUE : FALSE;
  return m_tab->Create(kTabStyle, CRect(), m_container, CKvtMainTab::kControlId);
}

void CKvtViewTabs::LogFailure(const char* action, const std::string& text) const {
  if (m_logSource != nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::%s() %s", m_logSource, action, text.c_str());
}

// Tabs are inserted without removing earlier ones, so DestroyViews must have emptied the strip and
// m_single first. View i always gets tab i, which is what lets ActiveOrNewView use the selected
// tab as the view index.
void CKvtViewTabs::LoadGroup(const CTradeGroupItem& group, BOOL htmlAllowed) {
  m_htmlMode = htmlAllowed && group.htmlMode ? TRUE : FALSE;
  SetLocations(group);
  m_views.clear();
  if (m_htmlMode) {
    if (group.viewCount > 0) {
      // HTML mode still gets one tab, with a caption but no window; Place hides the strip. Views
      // after the first are not shown in this mode.
      m_tab->InsertView(0, group.GetViewDescription(0), nullptr, -1);
      AddView(group, 0);
    }
    return;
  }
  for (int i = 0; i < group.viewCount; ++i) m_tab->InsertView(i, group.GetViewDescription(i), nullptr, -1);
  if (group.preCreate) {
    for (int i = 0; i < group.viewCount; ++i) AddView(group, i);
  }
}

void CKvtViewTabs::SetLocations(const CTradeGroupItem& group) { m_locations = LocationsOf(group); }

void CKvtViewTabs::DestroyTabView(int tab) {
  CWnd* page = tab >= 0 && tab < GetTabCount() ? m_tab->GetItemWnd(tab) : nullptr;
  if (page == nullptr) return;
  // The tab lets go of the window before the view is deleted, so it never points to a destroyed
  // one.
  m_tab->SetHandle(tab, nullptr);
  const auto owned = std::find_if(m_views.begin(), m_views.end(), [page](const auto& v) { return v.get() == page; });
  if (owned != m_views.end()) m_views.erase(owned);
}

// section chooses the element that is read, index the tab and control id that are filled. With
// section 2 and index 0, the class and settings come from "View-2", and the window gets id 0xE900
// and is attached to tab 0.
CViewBase* CKvtViewTabs::AddSectionView(const CTradeGroupItem& group, int section, int index) {
  const std::string xml = group.GetViewDocument(section);
  if (xml.empty()) return nullptr;
  CXTPPropExchangeXMLNode holder(TRUE, kViewHolder);
  if (!holder.LoadFromString(StrFormat("<%s>%s</%s>", kViewHolder, xml.c_str(), kViewHolder))) {
    LogFailure("AddView", "Exception! ErrMsg: the view's layout does not parse.");
    return nullptr;
  }
  CKvtPropExchangeXMLNode node(TRUE, holder, ViewSectionName(section));
  std::string className, description;
  int footer = 0, icon = -1, noTitle = 0, viewData = 0;
  PX_String(&node, "Class", className);
  PX_Int(&node, "Footer", footer, 0);
  PX_String(&node, "Description", description);
  PX_Int(&node, "IconIndex", icon, -1);
  PX_Int(&node, "NoTitle", noTitle, 0);
  PX_Int(&node, "ViewData", viewData, 0);
  auto describe = [&](const char* message) {
    return StrFormat("%s%s %s%s, %s%u, %s%s, %s%d, %s%d, %s%u", "Exception! ErrMsg:", message, "ClassName:",
                     className.c_str(), "FooterID:", static_cast<unsigned>(footer), "TabText:", description.c_str(),
                     "IdxIcon:", icon, "DisableIndicator:", noTitle, "ViewData:", static_cast<unsigned>(viewData));
  };
  // Only trade views of classes registered at start-up can be made.
  const CRuntimeClass* cls = className.empty() ? nullptr : CRuntimeClass::FromName(className);
  std::unique_ptr<CObject> object(cls != nullptr ? cls->CreateObject() : nullptr);
  // Until the release below, both pointers hold the same object. If the cast fails, view is null
  // and object still deletes what was created; if it succeeds, object must give it up, or it would
  // be deleted twice.
  std::unique_ptr<CViewBase> view(dynamic_cast<CViewBase*>(object.get()));
  if (!view) {
    LogFailure("AddView", describe("PX_RuntimeClass failed, pClass is NULL."));
    return nullptr;
  }
  object.release();
  CViewBase* made = DoAddView(std::move(view), index, static_cast<DWORD>(viewData), static_cast<DWORD>(footer),
                              noTitle == 1 ? TRUE : FALSE);
  if (made == nullptr) {
    LogFailure("AddView", describe("DoAddView failed, pView is NULL."));
    return nullptr;
  }
  made->SetKvtViewFace(m_face);
  // The trade service's report configuration: none is offered yet.
  made->SetActiveConfigFace(nullptr);
  // The view reads its own settings from the same element, now that its window exists.
  made->DoPropExchange(&node);
  return made;
}

CViewBase* CKvtViewTabs::DoAddView(std::unique_ptr<CViewBase> view, int index, DWORD viewData, DWORD footer,
                                   BOOL noTitle) {
  // Footer and indicator are set before CreateView, so they are known while the window is being
  // made.
  view->SetFooterID(footer);
  view->EnableIndicator(noTitle ? FALSE : TRUE);
  // Known while its window is made: a view asks its container whether it shares the container's trade bar.
  view->SetKvtViewFace(m_face);
  CWnd* parent = m_htmlMode ? m_container : static_cast<CWnd*>(m_tab);
  // Index 2 gives control id 0xE902.
  if (!view->CreateView(parent, CRect(), kTradeViewFirstControlId + static_cast<UINT>(index))) {
    LogFailure("DoAddView", "Exception! ErrMsg:couldn't create client tab for view.");
    return nullptr;
  }
  view->SetViewData(viewData);
  // On failure the view is still owned by the local pointer, so returning destroys it along with
  // its window.
  if (!m_htmlMode && !m_tab->SetHandle(index, view.get())) {
    LogFailure("DoAddView", "Exception! ErrMsg:m_wndTabControl GetItem failed.");
    return nullptr;
  }
  CViewBase* made = view.get();
  if (m_htmlMode) {
    m_single = std::move(view);
  } else {
    m_views.push_back(std::move(view));
  }
  return made;
}

void CKvtViewTabs::DestroyViews() {
  // The tabs go before their views, so no tab is left holding a window that is gone.
  if (m_tab->GetSafeHwnd() != nullptr) m_tab->DeleteAllItems();
  m_views.clear();
  m_single.reset();
}

// Without a tab window the count is 0 and the selection -1, so the range checks and loops built on
// them do nothing before Create or after the window is gone.
int CKvtViewTabs::GetTabCount() const { return m_tab->GetSafeHwnd() != nullptr ? m_tab->GetItemCount() : 0; }

int CKvtViewTabs::GetSelectedTab() const { return m_tab->GetSafeHwnd() != nullptr ? m_tab->GetCurSel() : -1; }

HWND CKvtViewTabs::GetActiveViewWnd() const {
  if (m_htmlMode) return m_single ? m_single->GetSafeHwnd() : nullptr;
  const int tab = GetSelectedTab();
  CWnd* page = tab >= 0 ? m_tab->GetItemWnd(tab) : nullptr;
  return page != nullptr ? page->GetSafeHwnd() : nullptr;
}

std::string CKvtViewTabs::GetTabCaption(int tab) const {
  return tab >= 0 && tab < GetTabCount() ? m_tab->GetItemText(tab) : std::string();
}

CViewBase* CKvtViewTabs::GetView(int tab) const {
  return tab >= 0 && tab < GetTabCount() ? dynamic_cast<CViewBase*>(m_tab->GetItemWnd(tab)) : nullptr;
}

// The container calls this on each activation. A view that exists is returned as it is; the group
// is needed only to make a missing one.
CViewBase* CKvtViewTabs::ActiveOrNewView(const CTradeGroupItem* group) {
  if (HWND active = GetActiveViewWnd()) return dynamic_cast<CViewBase*>(CWnd::FromHandle(active));
  const int tab = GetSelectedTab();
  if (tab < 0 || group == nullptr) return nullptr;
  CViewBase* view = AddView(*group, tab);
  // Selecting the tab again shows the window just attached to it.
  if (view != nullptr) m_tab->SetCurSel(tab);
  return view;
}

TradeViewLocation CKvtViewTabs::GetLocation(int kind) const {
  if (kind < 0 || kind >= kLocationKinds) return TradeViewLocation{};
  return m_locations[static_cast<size_t>(kind)];
}

// Tab 3 uses section "View-3". A tab whose view has not been made is skipped, so saving leaves its
// stored section as it was.
void CKvtViewTabs::ExchangeViewState(CXTPPropExchangeXMLNode& group, int tab, BOOL loading) const {
  CViewBase* view = GetView(tab);
  if (view == nullptr) return;
  CKvtPropExchangeXMLNode node(loading, group, ViewSectionName(tab));
  view->DoPropExchange(&node);
}

void CKvtViewTabs::EnableDeal(const std::string& tsid, BOOL loggedIn) const {
  if (m_htmlMode) {
    if (m_single && m_single->GetSafeHwnd() != nullptr) m_single->EnableDeal(tsid, loggedIn);
    return;
  }
  // Goes by the tabs, so views not made yet are passed over.
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    CViewBase* view = GetView(tab);
    if (view != nullptr && view->GetSafeHwnd() != nullptr) view->EnableDeal(tsid, loggedIn);
  }
}

BOOL CKvtViewTabs::TakeSelChange(LPARAM notification) {
  const auto* header = reinterpret_cast<const NMHDR*>(notification);
  // Control id and code must both match, as the container passes in notifications from its other
  // children too.
  if (header == nullptr || header->idFrom != CKvtMainTab::kControlId || header->code != TCN_SELCHANGE) return FALSE;
  m_tab->Invalidate();
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  return TRUE;
}

// Does for a selection by the program what TakeSelChange does for a click. It does not make the
// view: the container must activate it afterwards.
BOOL CKvtViewTabs::SelectTab(int tab) {
  if (tab < 0 || tab >= GetTabCount()) return FALSE;
  m_tab->SetCurSel(tab);
  m_tab->Invalidate();
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  return TRUE;
}

// Both windows get the area, but only the one of the current mode is shown.
void CKvtViewTabs::Place(const CRect& area) {
  if (m_tab->GetSafeHwnd() != nullptr) {
    m_tab->MoveWindow(area);
    m_tab->ShowWindow(m_htmlMode ? SW_HIDE : SW_SHOW);
  }
  if (m_single && m_single->GetSafeHwnd() != nullptr) {
    m_single->MoveWindow(area);
    m_single->ShowWindow(m_htmlMode ? SW_SHOW : SW_HIDE);
  }
}

bool CKvtViewTabs::AddCacheItem(CKvtCacheItem* item) {
  // Looked up before the item is wrapped: once a shared_ptr holds it, a refusal by Add would
  // delete an item that still belongs to the caller.
  if (item == nullptr || m_cache.Find(item->GetKey())) return false;
  return m_cache.Add(std::shared_ptr<CKvtCacheItem>(item));
}

// The pointers are borrowed: the cache keeps ownership, and ClearCache can end their life, so
// callers should not hold them across a logout.
std::vector<CKvtCacheItem*> CKvtViewTabs::FindCacheItems(const std::string& name) const {
  std::vector<CKvtCacheItem*> items;
  for (const auto& item : m_cache.FindAll(name)) items.push_back(item.get());
  return items;
}

CKvtCacheItem* CKvtViewTabs::FindCacheItem(const std::string& name, int key1, int key2) const {
  return m_cache.Find(KvtCacheKey{name, key1, key2}).get();
}

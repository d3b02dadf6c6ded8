#pragma once
// CKvtViewTabs: the part both trade view containers share, the frame's trade view and a view-set window. It
// holds one trade group's views as tabs (or, in HTML mode, the group's one view without tabs), makes a view
// from its View element when its tab is first shown, and answers which view is where. The container owns it,
// chooses the group and handles the messages.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/KvtViewInterface.h"
#include "platform/core/WinTypes.h"
#include "trade/KvtViewCache.h"

class CTradeGroupItem;
class CViewBase;
class CWnd;

class CKvtViewTabs {
 public:
  // face: the container the views ask; logSource: the name failures are logged under (null: not logged);
  // strip: a tab control of the container's own (its creation the container's), else one of this object's.
  CKvtViewTabs(CWnd* container, CKvtViewInterface* face, const char* logSource, CKvtMainTab* strip = nullptr);
  ~CKvtViewTabs();

  // The tab control, as a child of the container (control 6945).
  BOOL Create();
  CKvtMainTab& Tab() { return *m_tab; }
  const CKvtMainTab& Tab() const { return *m_tab; }

  // Takes the group's HTML mode and locations and puts in its tabs (with htmlAllowed FALSE a group is always
  // shown as tabs); views of a PreCreate group (and an HTML mode group's one view) are made at once.
  void LoadGroup(const CTradeGroupItem& group, BOOL htmlAllowed);
  // Makes view `index` of the group from its View element; null (logged) when its class is no registered trade
  // view or its window cannot be made, so that the tab stays empty until its next activation.
  CViewBase* AddView(const CTradeGroupItem& group, int index) { return AddSectionView(group, index, index); }
  // The same with the View element of another index than the tab's: the window takes the tab's control id.
  CViewBase* AddSectionView(const CTradeGroupItem& group, int section, int tab);
  // Takes the group's six view locations without touching the tabs.
  void SetLocations(const CTradeGroupItem& group);
  // The tab's view window goes (the tab stays, without a window).
  void DestroyTabView(int tab);
  // The views' windows go and the tabs are removed.
  void DestroyViews();

  BOOL IsHtmlMode() const { return m_htmlMode; }
  int GetTabCount() const;
  int GetSelectedTab() const;
  // The single view in HTML mode, else the selected tab's window; null when none.
  HWND GetActiveViewWnd() const;
  CViewBase* GetSingleView() const { return m_single.get(); }
  std::string GetTabCaption(int tab) const;
  // The tab's window as a trade view; null out of range, without a window or of another class.
  CViewBase* GetView(int tab) const;
  // The active view, the selected tab's view made from the group when the tab has none yet; null when there is
  // no tab, no group or the view cannot be made (the tab stays empty until the next activation tries again).
  CViewBase* ActiveOrNewView(const CTradeGroupItem* group);
  TradeViewLocation GetLocation(int kind) const;
  // The tab's view reads (loading) or writes its state in the group's "View-<tab>" section.
  void ExchangeViewState(CXTPPropExchangeXMLNode& group, int tab, BOOL loading) const;
  // Tells every view that has a window of a trade login or logout.
  void EnableDeal(const std::string& tsid, BOOL loggedIn) const;
  // Whether a notification is the user's change of tab; when it is, the tabs are repainted and the pending trade
  // request is dropped (its answer is for a view no longer shown). The container then activates the view.
  BOOL TakeSelChange(LPARAM notification);
  // Selects the tab as the program does, repainted, the pending trade request dropped; FALSE outside the tabs.
  BOOL SelectTab(int tab);
  // Lays the tabs (or the single view) over the area: the other one hidden.
  void Place(const CRect& area);

  // The shared cache of the container's views: a refused item stays the caller's.
  bool AddCacheItem(CKvtCacheItem* item);
  std::vector<CKvtCacheItem*> FindCacheItems(const std::string& name) const;
  CKvtCacheItem* FindCacheItem(const std::string& name, int key1, int key2) const;
  void ClearCache() { m_cache.Clear(); }

 private:
  CViewBase* DoAddView(std::unique_ptr<CViewBase> view, int tab, DWORD viewData, DWORD footer, BOOL noTitle);
  void LogFailure(const char* action, const std::string& text) const;

  CWnd* m_container;
  CKvtViewInterface* m_face;
  const char* m_logSource;
  CKvtMainTab m_ownTab;
  CKvtMainTab* m_tab;
  BOOL m_ownsTab;
  // The tabs' views, in no particular order: the tabs say which view is where.
  std::vector<std::unique_ptr<CViewBase>> m_views;
  std::unique_ptr<CViewBase> m_single;
  std::array<TradeViewLocation, kLocationKinds> m_locations;
  BOOL m_htmlMode = FALSE;
  CKvtViewCache m_cache;
};

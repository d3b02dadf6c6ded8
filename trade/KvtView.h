#pragma once
// CKvtView: the view of the main frame's trade workspace. It shows the trade views of one trade group of the
// active trade service's layout as tabs (or a group's one view without tabs in HTML mode), creates each view
// when its tab is first shown, keeps the views' states in the layout document, answers the views' questions as
// their container and is the frame's group window. Made by run-time class for the trade workspace's document.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/KvtViewInterface.h"
#include "frame/TradeGroupWindow.h"
#include "pages/document/kvView.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewTabs.h"

class CMainFrame;
class CTradeBar;
class CTradeGroupItem;
class CViewBase;

class CKvtView : public CkvView, public CKvtContainerFace, public ITradeGroupWindow {
  DECLARE_DYNCREATE(CKvtView, CkvView)
  CKvtView();
  ~CKvtView() override;

  // 0: the frame's trade view (a view-set window answers 1).
  virtual int GetContainerKind() const { return 0; }

  // The trade kind of a group's trade bar: 0 stocks (groups 0, 4, 5, 6, 12), the last futures and options deal
  // kind (groups 1 and 7; 1 while there is none), 4 overseas (9, 10), 5 emerging (11); 99 no trade bar.
  static int GroupTradeKind(int group, int lastFutOptDealKind);
  // The group a view of a group index lives in when the container shows another: 1 and 7 futures and options,
  // 11 emerging, any other the stock group 0.
  static int TradingGroupOf(int group);

  // ---- operations of the frame and the pane manager ----
  // Shows group index (0-12); FALSE for 13 and above or when the group cannot be loaded.
  BOOL SwitchGroup(int index) override;
  // A fresh trade bar for the active trade pane's service, when its layout asks for one.
  void RecreateTradeBar() override;
  // A first build of a group: its views states are read again and the initial tab selected.
  void InitGroup(int groupId);
  // The views' states to (loading FALSE) or from the layout document, of every tab or only the selected one.
  void ExchangeViewStates(BOOL loading, BOOL all) override;
  // Tells every view (and the cache) of a trade login or logout of a service.
  void NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int flag) override;
  // The caption the main frame shows for the trade workspace: the selected tab's.
  std::string GetActiveTabTitle() override;
  void SetInitialTab(int tab) { m_initialTab = tab; }
  void SetOpeningLocation(int flag) { m_openingLocation = flag; }
  int GetCurrentGroupId() const { return m_groupId; }
  BOOL IsHtmlMode() const { return m_tabs.IsHtmlMode(); }

  // ---- ITradeGroupWindow ----
  int GetGroupIndex() override { return m_group; }
  int GetLastGroup() override { return m_lastGroup; }
  void SetLastGroup(int index) override { m_lastGroup = index; }
  int GetTabCount() override { return m_tabs.GetTabCount(); }
  int GetSelectedTab() override { return m_tabs.GetSelectedTab(); }
  BOOL SelectTab(int tab) override;
  void SetBusy(BOOL busy) override { m_busy = busy != FALSE; }
  BOOL IsBusy() override { return m_busy ? TRUE : FALSE; }
  BOOL GiveOrderToActiveView(const COrder& order) override;
  BOOL GiveOrdersToActiveView(const std::vector<COrder*>& orders) override;
  void OnWorkspaceChanged() override {}
  // The frame and the views ask the same.
  HWND GetActiveViewWnd() override { return m_tabs.GetActiveViewWnd(); }

  // ---- CKvtViewInterface ----
  CTradeBar* GetTradeBar() override;
  BOOL ShowQueryView(int dealKind) override;
  void SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) override;
  int IsOpeningLocation() override { return m_openingLocation; }
  BOOL SendToLocatedView(int, LPARAM) override { return FALSE; }
  void ShorEvoruGroup(int groupIndex, int viewIndex, int subTab, std::unique_ptr<COrder> order) override;

  // The page view's initial update makes page content; the trade view has its own.
  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  CWnd* ContainerWnd() override { return this; }
  CKvtViewTabs& Tabs() override { return m_tabs; }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // An order the shared trade bar hands on: listed by an order list shown here, else sent by the main frame.
  LRESULT OnTradeViewCommand(WPARAM code, LPARAM lParam) override;

 private:
  CTradeGroupItem* FindGroupRecord(int groupId) const;
  BOOL LoadGroup(int groupId);
  void ActivateSelectedView() override;
  void SaveAndDestroyViews();
  void RecalcLayout(int cx, int cy);
  void GivePendingOrders(CViewBase* view);
  // An order for a view: an order-entry view takes it into its trade bar's form (the shared bar's when the view
  // has none of its own), any other view as set-order.
  void HandOrderToView(CViewBase* view, COrder& order);
  // The shared trade bar, when shown, takes an order into its form on the order's market.
  void TakeOrderToSharedBar(COrder& order);
  void BuildTradeBar();
  void DestroyTradeBar();
  // The bar follows the group shown: its market, its owner kind, or hidden for a group without one.
  void ApplyGroupToTradeBar(int index);

  CKvtViewTabs m_tabs{this, this, "CKvtView"};
  std::unique_ptr<CTradeBar> m_tradeBar;
  int m_lastDealKind = 99;
  std::vector<std::unique_ptr<COrder>> m_pending;
  // An order the frame handed to a view not made yet (the group was just switched to).
  std::unique_ptr<COrder> m_pendingEntry;
  int m_openingLocation = 0;
  int m_group = kTradeGroupNone;
  int m_lastGroup = kTradeGroupNone;
  int m_groupId = 0;
  int m_initialTab = -1;
  bool m_busy = false;
};

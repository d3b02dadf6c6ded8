#pragma once
// CKvtViewWnd: a child window that shows one trade view set (a trade group with its own trade-bar settings)
// inside a trade view window, as tabs whose views are made when first shown. It answers its views as their
// container, reloads its set when the trade login changes and keeps its views' states in the frame's trade
// layout document.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/Wnd.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewTabs.h"

class CTradeBar;
class CTradeGroupItem;
class CTradeViewSetItem;

class CKvtViewWnd : public CWnd, public CKvtContainerFace {
  DECLARE_DYNCREATE(CKvtViewWnd, CWnd)
  CKvtViewWnd();
  ~CKvtViewWnd() override;

  // 1: a view-set window (the frame's trade view answers 0).
  virtual int GetContainerKind() const { return 1; }

  // The view set that shows a group index's views: 0 -> 1, 1 -> 2, 6 -> 4, 11 -> 7, any other 0.
  static int ViewSetOfGroup(int group);
  // The group of a deal kind: 0 stock, 1, 2, 3 and 6 futures and options (1), 4 Hong Kong (9), 5 emerging (11);
  // 13 for another kind.
  static int GroupOfDealKind(int dealKind);
  // The trade view set of that id of the active trade service (the sets read from its layout first when they
  // are not yet), and its group; null when there is none.
  static const CTradeViewSetItem* FindTradeViewSet(int id);
  static const CTradeGroupItem* GroupOfViewSet(int id);

  // Shows view set id (the trade view sets loaded first when they are not yet); a set that does not exist
  // leaves the window as it is.
  void LoadViewSet(int id);
  void SetInitialTab(int tab) { m_initialTab = tab; }
  int GetViewSetId() const { return m_viewSet; }
  // The views' states to (loading FALSE) or from the frame's trade layout document.
  void ExchangeViewStates(BOOL loading, BOOL all);
  void NotifyTradeLogin(const std::string& tsid, BOOL loggedIn, int flag);

  // ---- CKvtViewInterface ----
  CTradeBar* GetTradeBar() override;
  int GetGroupIndex() override { return m_group; }
  BOOL ShowQueryView(int dealKind) override;
  // A view-set window keeps no orders for its views: they are dropped.
  void SetPendingOrders(std::vector<std::unique_ptr<COrder>>) override {}
  int IsOpeningLocation() override { return 0; }
  BOOL SendToLocatedView(int kind, LPARAM lParam) override;
  void ShorEvoruGroup(int groupIndex, int viewIndex, int subTab, std::unique_ptr<COrder> order) override;

 protected:
  CWnd* ContainerWnd() override { return this; }
  CKvtViewTabs& Tabs() override { return m_tabs; }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const CTradeGroupItem* CurrentGroup() const { return GroupOfViewSet(m_viewSet); }
  void SaveAndDestroyViews();
  void ActivateSelectedView() override;
  void RecalcLayout();
  LRESULT OnTradeViewCommand(WPARAM code, LPARAM lParam) override;
  // The set's trade bar: made when it asks for one and there is none, gone when it asks for none.
  void ApplySetTradeBar(const CTradeViewSetItem& set);

  CKvtViewTabs m_tabs{this, this, nullptr};
  std::unique_ptr<CTradeBar> m_tradeBar;
  int m_viewSet = -1;
  int m_initialTab = -1;
  int m_group = kTradeGroupNone;
};

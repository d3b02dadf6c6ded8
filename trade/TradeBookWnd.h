#pragma once
// CTradeBookWnd: the window inside the trade book dialog. It shows the trade book of the active trade service, one
// trade group (513) whose views the trade library's trade-book text names, as tabs made when first shown. It
// answers its views as their container, but has no trade bar: an order a view hands on goes to the trade panes of
// the first main frame. A logout empties the book; the next show builds it again from the current text.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/Wnd.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewTabs.h"

class CTradeGroupItem;

class CTradeBookWnd : public CWnd, public CKvtContainerFace {
  DECLARE_DYNCREATE(CTradeBookWnd, CWnd)
  CTradeBookWnd();
  ~CTradeBookWnd() override;

  static constexpr int kTradeBookGroupId = 513;
  // 3: the trade book (a view-set window answers 1, the order bucket window 2).
  virtual int GetContainerKind() const { return 3; }

  // Builds the book from the active service's trade-book text: exactly the tabs of that text, the first shown.
  void LoadTradeBook();
  BOOL IsLoaded() const { return m_loaded ? TRUE : FALSE; }
  // Every view with a window hears of the login; a logout empties the cache and marks the book to be built again.
  void NotifyTradeLogin(BOOL loggedIn, const std::string& tsid);
  int GetTabCount() const { return m_tabs.GetTabCount(); }

  // ---- CKvtViewInterface ----
  CTradeBar* GetTradeBar() override { return nullptr; }
  TradeViewLocation GetViewLocation(int kind) override;
  HWND GetActiveViewWnd() override { return nullptr; }
  // By the selected tab: 0 -> 0, 1 -> 1, 2 -> 11, 3 -> 9, any other 13.
  int GetGroupIndex() override;
  BOOL ShowQueryView(int dealKind) override;
  BOOL PostLocationRequest(WPARAM wParam, LPARAM lParam) override;
  // Exactly one order goes (copied) to the first main frame's order entry; the array is not kept.
  void SetPendingOrders(std::vector<std::unique_ptr<COrder>> orders) override;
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
  const CTradeGroupItem* BookGroup() const;
  void ActivateSelectedView() override;
  // The frame manager's first main frame, where the book's orders go; null without one.
  CMainFrame* FirstMainFrame() const;

  CKvtViewTabs m_tabs{this, this, "CTradeBookWnd"};
  bool m_loaded = false;
};

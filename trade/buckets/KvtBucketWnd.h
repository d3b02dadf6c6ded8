#pragma once
// CKvtBucketWnd: the window that shows the order buckets of one market: a row of market buttons, the trade bar
// above them and the bucket tab strip below, one tab per bucket of the store, each tab a multi-order list of its
// bucket's orders. It keeps its tabs in step with the store and every other bucket window, takes orders other
// parts of the program put into a bucket (checked first, stored in the selected tab and handed to its list), runs
// the tab menu (new, delete, rename, order of tabs) and answers its lists as their container. The order folder
// dialog shows it with all markets; an order folder view embeds it in folder mode for its group's market only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewTabs.h"
#include "trade/buckets/BuketTabComboInterface.h"
#include "trade/buckets/BuketTabControl.h"

class CBucketTabItem;
class CTradeBar;
class CTradeGroupItem;
class CTradeViewSetItem;
class CVierEvoruM;
struct BucketSyncEvent;

class CKvtBucketWnd : public CWnd, public CKvtContainerFace, public CBuketTabComboInterface {
  DECLARE_DYNCREATE(CKvtBucketWnd, CWnd)
  CKvtBucketWnd();
  ~CKvtBucketWnd() override;

  // The market buttons and the trade bar's toggle.
  static constexpr UINT kStockButtonId = 6711;
  static constexpr UINT kFutOptButtonId = 6712;
  static constexpr UINT kEmergingButtonId = 6713;
  static constexpr UINT kOverseasButtonId = 6714;
  static constexpr UINT kTradeBarToggleId = 6717;
  // Posted to itself after a resize: the layout is done once the size settled.
  static constexpr UINT kRecalcLayoutCmd = 6292;
  // The tab menu's commands.
  static constexpr UINT kNewTabCmd = 25156;
  static constexpr UINT kDeleteTabCmd = 25157;
  static constexpr UINT kRenameTabCmd = 25158;
  static constexpr UINT kTabOrderCmd = 25159;
  // The view sets of the four markets.
  static constexpr int kStockSet = 21;
  static constexpr int kFutOptSet = 22;
  static constexpr int kEmergingSet = 23;
  static constexpr int kOverseasSet = 24;

  // 2: the order bucket window (a view-set window answers 1, the trade book 3).
  virtual int GetContainerKind() const { return 2; }

  // The view set that holds a deal kind's orders: 0 -> 21; 1, 2, 3 and 6 -> 22; 4 -> 24; 5 -> 23; else -1.
  static int ViewSetOfDealKind(int dealKind);
  // The tab type and the group index of a view set (another set: type 0, group 13).
  static int TabTypeOfSet(int viewSet);
  static int GroupOfSet(int viewSet);

  // Shows market id; FALSE (no tabs) when the set or its group does not exist.
  BOOL LoadViewSet(int id);
  void SetFolderMode(BOOL folder) { m_folderMode = folder ? TRUE : FALSE; }
  BOOL IsFolderMode() const { return m_folderMode; }
  void NotifyTradeLogin(BOOL loggedIn, const std::string& tsid);
  int GetViewSetId() const { return m_viewSet; }

  // The window's instance name in the store; written by the owner before it loads a market.
  std::string Inst;

  CBuketTabControl& GetTabStrip() { return m_strip; }
  CMenu& GetTabMenu() { return m_tabMenu; }
  int GetTabCount() const { return m_tabs.GetTabCount(); }
  // The bucket of a tab (its item data); null out of range.
  CBucketTabItem* GetTabItem(int tab) const;
  // The list a tab shows; null when it has none (yet) or shows another view.
  CVierEvoruM* GetTabList(int tab) const;
  CButton* GetMarketButton(UINT id);
  CButton* GetTradeBarToggle() { return m_toggle.get(); }
  BOOL IsTradeBarVisible() const { return m_tradeBarVisible; }

  // ---- CKvtViewInterface ----
  CTradeBar* GetTradeBar() override { return m_tradeBar.get(); }
  int GetGroupIndex() override { return GroupOfSet(m_viewSet); }
  BOOL ShowQueryView(int dealKind) override;
  // The bucket window keeps no orders for its views: they are dropped.
  void SetPendingOrders(std::vector<std::unique_ptr<COrder>>) override {}
  int IsOpeningLocation() override { return 0; }
  void SignalTradeServer(const std::string&, int) override {}
  BOOL SendToLocatedView(int, LPARAM) override { return 0; }
  // The order is the window's, and freed: a bucket window opens no other group.
  void ShorEvoruGroup(int, int, int, std::unique_ptr<COrder>) override {}

 protected:
  CWnd* ContainerWnd() override { return this; }
  CKvtViewTabs& Tabs() override { return m_tabs; }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct MarketButton {
    UINT id;
    int viewSet;
    int tabType;
    int marketMask;
  };
  static const std::vector<MarketButton>& MarketButtons();

  const CTradeGroupItem* CurrentGroup() const;
  std::string ServiceId();
  int MarketMask();
  BOOL CreateButtons();
  void BuildTabMenu();
  void ApplySetTradeBar(const CTradeViewSetItem& set);
  int LoadTabs();
  int InsertTab(CBucketTabItem* tab, int index);
  CViewBase* CreateTabView(int index, const std::string& key);
  void LoadTabOrders(CViewBase* view, const CBucketTabItem& tab);
  void ActivateSelectedView() override;
  void ClearTabs();
  void SaveTabState();
  void RecalcLayout(int cx, int cy);
  void RecalcToClient();
  void CheckMarketButton(int tabType);
  void ChangeMarket(int viewSet);
  void ToggleTradeBar();
  void UpdateMarketButtons();
  void RefreshStrip();
  int FindTabOfKey(const std::string& key) const;
  void RemoveTabAt(int tab);
  void NewTab();
  void DeleteTab();
  void RenameTab();
  void ReorderTabs();
  void ApplySync(const BucketSyncEvent* event);
  // Orders for the folder are taken, a handed-over order freed, any other command goes to the first main frame.
  LRESULT OnTradeViewCommand(WPARAM code, LPARAM lParam) override;
  LRESULT TakeOrders(WPARAM code, LPARAM lParam);
  // The order passes its check (or the user takes it anyway); every checked order gets the listed flag.
  BOOL CheckOrder(COrder* order);
  int ShowText(UINT id, UINT type, int value = -1);
  // Asks for a tab name; empty when the user cancelled.
  std::string AskTabName(UINT title, UINT prompt, const std::string& initial);

  CBuketTabControl m_strip;
  CKvtViewTabs m_tabs{this, this, "CKvtBucketWnd", &m_strip};
  std::unique_ptr<CTradeBar> m_tradeBar;
  std::vector<std::unique_ptr<CButton>> m_marketButtons;
  std::unique_ptr<CButton> m_toggle;
  CMenu m_tabMenu;
  std::map<std::string, CBucketTabItem*> m_tabItems;
  int m_viewSet = -1;
  BOOL m_folderMode = FALSE;
  BOOL m_tradeBarVisible = TRUE;
};

#pragma once
// CMiniTradePanes: the trade panes of a mini trade window, one per deal kind the active trade service supports,
// shown as the tabs of its trade tab control. The mini trade dialog and the quick report pane's mini trade view
// both keep their panes here: how they are made, shown, told of the connection and handed orders is the same.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/MiniTradeBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Size.h"

class CMiniTradeMainTab;
class COrder;
class CWnd;

class CMiniTradePanes {
 public:
  explicit CMiniTradePanes(CMiniTradeMainTab* tab) : m_tab(tab) {}
  ~CMiniTradePanes();

  // The deal kinds the panes are made for: the service's trade-bar order (the default one when it names none),
  // those whose service bit the mask has; Hong Kong only when the account mask has it too.
  static std::vector<int> PaneKinds(const std::vector<int>* serviceOrder, int serviceMask, int accountMask);
  // Makes the panes on the tab control for the active trade service (hidden, host the given window; a
  // report-style pane also knows the report parent). The panel size grows to the largest pane.
  void Build(CWnd* host, CWnd* reportParent, int style);
  // The panes of that deal kind (every pane for -1) shown and added as tabs at the end; tab 0 selected when
  // none is.
  void ShowPanes(int dealKind);
  // Every pane hidden, every tab removed; the panes stay.
  void HideTradePanes();
  // The tab of the deal kind selected; its pane, null (nothing selected) when no tab has that kind.
  CMiniTradeBase* SelectKindTab(int dealKind);
  // The tab of the order's deal kind selected and the order loaded into its pane; FALSE when no tab has that
  // kind (nothing loaded).
  BOOL SelectOrderPane(const COrder& order, int priceRuleOption);
  // Every pane told of the trade service's connection.
  void UpdateConnectState(const std::string& tsid, BOOL connected);
  // The active trade service's connection as it stands now (logged in or connected count as connected).
  void RefreshConnectState();
  void DestroyPanes();

  // Whether a trade service's connection state lets the panes deal (logged in or connected).
  static bool IsConnectedState(int state);
  // The price rule of an order handed to a pane, as the active trade service's connection stands.
  static int PriceRuleOf(const COrder& order);

  int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
  CMiniTradeBase* GetPane(int index) const;
  // The pane of the tab (null when the tab has none).
  CMiniTradeBase* GetTabPane(int tab) const;
  CSize GetPanelSize() const { return m_panelSize; }

 private:
  CMiniTradeMainTab* m_tab;
  std::vector<std::unique_ptr<CMiniTradeBase>> m_panes;
  CSize m_panelSize;
};

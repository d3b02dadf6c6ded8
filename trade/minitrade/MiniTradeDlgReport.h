#pragma once
// CMiniTradeDlgReport: the quick report pane's mini trade view (Layout 8). It is the trade half of the mini
// trade dialog: a tab per deal kind the trade service supports, each an order-entry pane, without caption
// buttons or quote pages. A symbol the page broadcasts loads a ready order into the pane of its deal kind; the
// pane's sends go to the owner main frame, which sends them to the broker; the chosen deal kind goes back to
// the quick report pane, which keeps it in its settings.

#include <memory>
#include <string>

#include "platform/ui/ResizeDialog.h"
#include "trade/minitrade/MiniTradeMainTab.h"
#include "trade/minitrade/MiniTradePanes.h"

class COrder;

class CMiniTradeDlgReport : public CResizeDialog {
 public:
  // dealKind: the tab to select first (0 to 6; any other value selects none of its own).
  explicit CMiniTradeDlgReport(int dealKind, CWnd* parent = nullptr);
  ~CMiniTradeDlgReport() override;

  // Creates the view as a child of the parent from its own template.
  BOOL CreateView(CWnd* parent);
  // The active trade service's connection applied to every pane (logged in or connected count as connected).
  void RefreshConnectState();
  void UpdateConnectState(const std::string& tsid, BOOL connected);
  // Selects the tab of the order's deal kind and loads the order into its pane, then tells the parent the deal
  // kind. 0 without an order; 1 otherwise (also when no tab has the kind).
  int SelectOrderPane(const COrder* order, int priceRuleOption);
  // Hands the order on only when the account may trade its deal kind; 1 when handed on.
  int LoadOrderIfSupported(const COrder* order, int priceRuleOption);
  // A symbol from the page: a ready order for it in the pane of its deal kind. FALSE when it goes nowhere.
  BOOL TradeSymbol(const std::string& symbol);

  CMiniTradeMainTab& GetTradeTab() { return m_tab; }
  const CMiniTradePanes& GetPanes() const { return m_panes; }
  HWND GetOrderTarget() const { return m_orderTarget; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnTradeViewCommand(int code, LPARAM lParam);
  void OnTabChanged(int previous, int selected);

  CMiniTradeMainTab m_tab;
  CMiniTradePanes m_panes;
  HWND m_orderTarget = nullptr;
  int m_dealKind;
};

#pragma once
// CMiniTradeDlg: the frame manager's mini trade window, a small tool window to type an order without a page.
// Its trade panel holds the trade library's order panes, one tab per deal kind the active trade service
// supports; its quote panel (shown from the caption's menu) holds the quote pages. An order handed to it goes
// into the pane of its deal kind; what the user sends goes to the owner main frame, marked as the mini trade
// window's, and from there to the broker.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/KvtMainTab.h"
#include "ext/ui/CaptionPinDlg.h"
#include "pages/panes/PaneHost.h"
#include "trade/TradePaneBase.h"
#include "trade/minitrade/MiniTradeMainTab.h"
#include "trade/minitrade/MiniTradePanes.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"

class COrder;
class CMiniTradeTabQuoteBase;
class CColorSet;

// The window is the top of its quote pages' windows, as a main frame is of its panes': they take its colours and
// hand it the prices clicked in them.
class CMiniTradeDlg : public CCaptionPinDlg, public CTradePaneBase, public IPaneMainFrame {
 public:
  explicit CMiniTradeDlg(CWnd* parent = nullptr);
  ~CMiniTradeDlg() override;

  // The main frame that opened the window last: its reference for placing and the owner of its requests.
  void SetRefFrame(CWnd* frame) { m_refFrame = frame; }
  CWnd* GetRefFrame() const { return m_refFrame; }
  void SetOwnerWindow(HWND owner) { m_ownerWindow = owner; }

  // Every pane hidden and its tab removed (the panes stay).
  void HideTradePanes();
  // The panes of the deal kind (every pane for -1) shown as tabs at the end; tab 0 selected when none is.
  void ShorEvoruPanes(int dealKind);
  int GetTradeTabCount() const;
  // The tab of the order's deal kind selected and the order loaded into its pane with the option. 0 for no
  // order; 1 otherwise, also when no tab has its kind or there are no tabs.
  int SelectOrderPane(const COrder* order, int priceRuleOption);
  // Every pane told of the trade service's connection; the quote pages' report windows refreshed. 1.
  int UpdateConnectState(const std::string& tsid, BOOL connected);
  // The shown quote page's report window asked to refresh.
  void RefreshQuoteReport();
  // A trade login or logout as the frame manager tells it: the panes follow the active service's state.
  void OnTradeLoginChanged(const std::string& text, BOOL login);

  // The panels: TRUE while shown.
  BOOL IsTradePanelShown() const { return m_showTrade ? TRUE : FALSE; }
  BOOL IsQuotePanelShown() const { return m_showQuote ? TRUE : FALSE; }
  CMiniTradeMainTab& GetTradeTab() { return m_tradeTab; }
  CMiniTradeQuoteTab& GetQuoteTab() { return m_quoteTab; }
  const CMiniTradePanes& GetPanes() const { return m_panes; }
  // The quote page of a kind; null when it was not made.
  CMiniTradeTabQuoteBase* GetQuotePage(int kind) const;
  // The menu of the caption's menu button (25535): the two panels, checked while shown.
  std::unique_ptr<CMenu> BuildPanelMenu() const;

  // The colours of the main frame the window was opened from (null before one opened it): the window is owned
  // by the frame manager, not by a main frame.
  CColorSet* GetFrameColorSet() const override;
  // A price clicked in a quote page's table: an order of the symbol on the field's side for the pane of its kind.
  BOOL SendPriceToOrderPane(CStockKey* key, int field, BOOL checkOnly, int index) override;

  // CTradePaneBase: an order built for the window goes into the pane of its deal kind.
  void OnTradeOrder(COrder* order) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void DrawTitleBarDetail(CDC& dc, const CRect& rect) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnTradeViewCommand(int code, LPARAM lParam);
  void OnTabChanged(int previous, int selected);
  // The quote pages of kinds 1 to 5, each a tab titled by its kind; the font size handed to their windows.
  void BuildQuoteTabs();
  // The report pages' windows take the accounts of the active trade service.
  void RefreshReportAccounts();
  // Commands 25536 and 25537: one panel shown or hidden; the last shown one is never hidden.
  void TogglePanel(bool tradePanel);
  // The panels placed side by side and the window fitted to them: as high as the trade panes (the quote pages
  // need more), the quote panel as wide as the screen's work area leaves room for, the window kept on the work
  // area.
  void RecalcLayout();
  // The trade panel's size: the largest pane in the tab control.
  CSize TradePanelSize();
  // The work area of the screen the window (else the frame it was opened from) lies on; empty when unknown.
  CRect WorkArea() const;
  CRect MenuButtonRect() const;
  void OpenPanelMenu();
  UINT AdjustHitTest(UINT hit) const;

  CMiniTradeMainTab m_tradeTab;
  CMiniTradeQuoteTab m_quoteTab;
  CMiniTradePanes m_panes;
  std::vector<std::unique_ptr<CMiniTradeTabQuoteBase>> m_quotePages;
  CWnd* m_refFrame = nullptr;
  HWND m_ownerWindow = nullptr;
  int m_quotePanelWidth = 0;
  bool m_showTrade = true;
  bool m_showQuote = false;
  bool m_initialised = false;
  bool m_laying = false;  // RecalcLayout moves the window
};

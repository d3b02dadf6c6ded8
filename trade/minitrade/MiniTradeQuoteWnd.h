#pragma once
// CMiniTradeQuoteWnd: the detail quote window of the mini trade dialog's first quote page: one symbol, in a
// header with a symbol edit line above a tab container of six views. It keeps the quote side and the trade
// panes on the same symbol: a symbol typed on the page is shown and, with synchronisation on, loaded into the
// trade pane of its deal kind as a buy order at its last price; a symbol the trade side switches to is shown
// unless the window itself caused the switch (skip-next).

#include <memory>
#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "tick/PaneChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/miniquote/MQTabContainerWnd.h"
#include "trade/minitrade/MiniQuoteSearchWnd.h"
#include "trade/minitrade/MiniTradeBaseWnd.h"

class COrder;
class CMiniTradeQuoteTab;

// The buy and sell commands a quote field's side maps to.
constexpr UINT kMiniQuoteCmdBuy = 6621;
constexpr UINT kMiniQuoteCmdSell = 6622;

class CMiniTradeQuoteWnd : public CMiniTradeBaseWnd, public IMiniTradeQuoteHost, public IMiniTradeOrderEntryHost {
 public:
  CMiniTradeQuoteWnd();
  ~CMiniTradeQuoteWnd() override;

  // IMiniTradeQuoteHost: what the views take instead of a tick pane's.
  CStockKey* GetStockKey() const override { return m_key; }
  CTickModeData* GetModeData() const override { return &m_mode; }
  CDC* GetPaneDC(int cx, int cy, BOOL flag) override;
  CColorSet* GetColorSet() const override;
  // IMiniTradeOrderEntryHost: a price clicked in a view is ordered on its field's side.
  BOOL SendToOrderEntry(CStockKey* key, int field, BOOL queryOnly) override;

  // Shows the symbol (nothing when it is shown already). 1.
  int SetSymbol(const std::string& symbol);
  // A symbol the user chose: 0 when the symbol tables do not know it; else shown, written into the page's
  // symbol box, and with synchronisation on ordered. 1.
  int ApplySymbol(const std::string& symbol);
  // A buy order of the shown symbol at its last price for the trade pane of its deal kind, when the market
  // data is connected and the active trade service trades it; FALSE when nothing was ordered.
  BOOL OrderShownSymbol();
  // The command of a quote field's side: buy, sell or 0.
  static UINT SideCommandOfField(int field);

  // While set, a symbol handed to the window is shown whatever its synchronisation and skip-next (a symbol the
  // user double-clicked on a list page).
  void SetHandOver(BOOL on) { m_handOver = on; }
  BOOL GetSync() const { return m_sync; }
  BOOL GetSkipNext() const { return m_skipNext; }
  const std::string& GetSymbolText() const { return m_symbolText; }
  CMQTabContainerWnd& GetTabContainer() { return m_tabs; }
  CMiniQuoteSearchWnd& GetTitle() { return m_title; }
  void RecalcLayout();
  // The floating mini chart's chart option, as its request gives it (0 until one is given).
  void SetChartOption(int option) { m_chartOption = option; }
  int GetChartOption() const { return m_chartOption; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CMiniTradeQuoteTab* FindQuoteTab() const;
  void OnDataNotify(int type, const void* payload);
  // The trade side's symbol (lParam a COrder*): 1 when taken or skipped.
  LRESULT OnOrderSymbol(const COrder* order);
  // The symbol related to a deal-kind-3 order's symbol; empty when none is found.
  std::string RelatedSymbol(const std::string& symbol) const;
  void ShowSymbolInPage(const std::string& symbol);
  void ApplyTimeSalesRule();
  void ToggleSync();
  void StepFont(UINT command);
  void ApplyFontSize(int size);
  // The order of a field's side and price for the shown symbol, sent to the page; FALSE when none is made.
  BOOL SendOrder(UINT command, double price);

  mutable CTickModeData m_mode;
  CStockkeyPoolMgr m_pool;
  CStockKey* m_key = nullptr;
  CMQTabContainerWnd m_tabs;
  CMiniQuoteSearchWnd m_title;
  std::string m_symbolText;
  std::string m_lastSymbolText;
  BOOL m_sync = TRUE;
  BOOL m_skipNext = FALSE;
  BOOL m_handOver = FALSE;
  bool m_registered = false;
  int m_chartOption = 0;
};

#pragma once
// CKBTradeBar: the trade library's keyboard trade bar, the compact order entry of a trade pane for users who
// trade from the keyboard. So far it holds and shows the order it is handed (market, side, symbol, price,
// quantity) and whether dealing is on for its service; typing orders into it comes with the keyboard entry.

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CKBTradeBar : public CWnd {
 public:
  CKBTradeBar() = default;

  // Creates the bar's window; FALSE when it cannot be made.
  BOOL CreateBar(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // Starts on securities with an empty order.
  void Init();
  // The window told of what the bar does (the pane's parent).
  void SetNotifyWnd(CWnd* wnd) { m_notify = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr; }
  HWND GetNotifyWnd() const { return m_notify; }
  // Dealing on or off for a service.
  void EnableDeal(const std::string& tsid, BOOL enable, int flag);
  BOOL IsDealEnabled() const { return m_enabled ? TRUE : FALSE; }
  const std::string& GetTSID() const { return m_tsid; }
  // The markets (deal types) the bar enters orders for: every one the library trades.
  static BOOL IsSupportedTradeDealType(int dealType);
  // Moves the bar to a market; FALSE for one it does not trade.
  BOOL ChangeTrade(int dealType);
  int GetTrade() const { return m_dealType; }
  // Shows an order in the bar; FALSE without one or for a market the bar does not trade.
  BOOL Order2Ui(const COrder* order, int mode, int option);
  const COrder& GetOrder() const { return m_order; }
  // The side the bar shows ('B', 'S', or 'N' before an order was handed to it).
  char GetUiBS() const { return m_order.side; }
  // The line the bar shows for its order.
  std::string GetOrderText() const;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  HWND m_notify = nullptr;
  std::string m_tsid;
  bool m_enabled = false;
  int m_dealType = kDealTypeStock;
  COrder m_order;
};

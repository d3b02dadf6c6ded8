#pragma once
// CQTBarInterface4: what the quick-trade window asks of a side bar beside its price ladder (the futures and
// options bar or the stock bar). The window talks to a bar only through this, and a bar talks back only through
// the window's CQuickTradeInterface4; a bar never sends an order. Records passed in belong to the window and stay
// valid until its next call.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class COrder;
class CQuickTradeInterface4;
class CWnd;

class CQTBarInterface4 {
 public:
  // The bar's command that loads the trade service's symbol lists of the account.
  static constexpr UINT kCmdTradeLists = 1102;

  virtual ~CQTBarInterface4() = default;

  // Makes the product current; FALSE when it is the current one already, or empty without the force flag.
  virtual BOOL SetSymbol(const std::string& symbol, int tradeKind, int force) = 0;
  // The day's orders of the product; FALSE for a null list.
  virtual BOOL UpdateOrders(const std::vector<COrder*>* orders) = 0;
  // The open positions of the product (futures and options); FALSE for a null list.
  virtual BOOL UpdatePositions(const std::vector<COrder*>* positions) = 0;
  // The three holding quantities of the traded stock, in trading units.
  virtual BOOL UpdateHoldings(int first, int second, int third) = 0;
  virtual void LoadProdList() = 0;
  // The connection came back or a read failed: the reload button makes way for the warning button.
  virtual BOOL ShowReloadWarning() = 0;
  virtual void SetOwner(CQuickTradeInterface4* owner) = 0;
  // The bar as a window, null when it has none.
  virtual CWnd* GetWnd() = 0;
  virtual HWND GetSafeHwnd() const = 0;
  // Forgets the kept position records.
  virtual void ClearPositions() = 0;
};

// The side bar of the market kind (0 stocks, else futures and options), made as a child of the quick-trade
// window with that control id; null when it cannot be made.
std::unique_ptr<CQTBarInterface4> MakeQTSideBar4(int marketKind, CWnd* parent, UINT id);

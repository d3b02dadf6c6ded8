#pragma once
// Manager of the alert library: starts it with the user's folders over the frame manager, hands it every data
// notification and the program's messages first, and lends it the stock manager's symbol lists.

#include <memory>
#include <string>

#include "ext/alerts/KvAlertMgr.h"
#include "services/MgrObj.h"

class COrder;

// A symbol an alert places an order for, as the symbol table knows it.
struct AlertOrderSymbol {
  std::string id;      // as the alert names it
  std::string readId;  // the table's own id of it; empty when the table gives none
  std::string name;
  int symbolType = 0;
  int subType = 0;
};

class CMgrAlert : public CKvAlertMgr, public IAlertMgr, public CMgrObj {
 public:
  CMgrAlert() : CKvAlertMgr(true), CMgrObj("MgrAlert", Window::None) {}  // its library needs no window of ours

  // Starts the library with the user data folder, the edition, the parent and the default sound folder.
  BOOL InitPos(CWnd* parent) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;
  BOOL FilterMessage(void* msg) override;
  BOOL TermPre() override;

  CKVSymbolListMgr* GetSymbolListMgr() override;
  // An order from an alert goes to the order entry of the frame manager's first main frame, for the current
  // trade pane's account; nothing happens without a frame, its trade panes or a symbol the table knows.
  void PlaceAlertOrder(const std::string& symbol, int priceKind, double price, int side) override;
  // The deal kind an alert order hands over for a symbol type and sub-type (kHandedDeal*).
  static int AlertDealKind(int symbolType, int subType);
  // The order an alert places: side 1 sells, anything else buys; price kind kAlertOrderPriceGiven carries the
  // price, kAlertOrderAtMarket as the price asks for the market. tradeSim: the trade settings are the
  // simulation's, where a stock's market order keeps the limit price flag.
  static std::unique_ptr<COrder> MakeAlertOrder(const AlertOrderSymbol& symbol, int priceKind, double price,
                                                int side, BOOL tradeSim);
  BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                               const std::string& condition) override;

 private:
  CWnd* parent_ = nullptr;
};

#pragma once
// CQuickTradeInterface4: what the children of a quick-trade window (the price ladder, the order-entry tool bar,
// the side bars and the stock-information box) ask of it. They never send an order themselves: the window
// completes every order from the visible order bar and hands it to the trade library. Sides are 'B' and 'S'
// ('N' both where a cancel takes a side); price type 0 is a limit order, 4 a market one. Each returns non-zero
// for success unless said otherwise.

#include <string>
#include <vector>

class CQTModeData4;
class CWnd;

class CQuickTradeInterface4 {
 public:
  virtual ~CQuickTradeInterface4() = default;

  virtual int CancelSide(char side) = 0;
  virtual int CancelAtPrice(double price, char side) = 0;
  // One new order per price.
  virtual int PlaceOrders(char side, int priceType, const std::vector<double>& prices) = 0;
  virtual int PlaceOrder(char side, int priceType, double price) = 0;
  // The order entry or the account changed.
  virtual int OnEntryChanged(int ignored) = 0;
  virtual CQTModeData4* GetSettings() = 0;
  virtual int SetSettings(const CQTModeData4* settings, int notify) = 0;
  virtual int GetOwnerValue() = 0;
  virtual int SetSymbol(const std::string& symbol, int marketKind, int clear) = 0;
  virtual int HideFinishedOrders() = 0;
  virtual int ReloadAll() = 0;
  virtual int ReloadPositions() = 0;
  virtual int ToggleSideBar(int ignored, CWnd* orderBar) = 0;
  // A digit typed on the ladder: the order bar's quantity preset of that digit.
  virtual int SendDigit(int number) = 0;
  virtual int ActivateKeys() = 0;
  virtual int SendTradeKind(int number) = 0;
  // A quantity picked on a side bar (a holding's): it becomes the order bar's quantity as it stands.
  virtual int SendQuantity(int quantity) = 0;
  virtual int FocusLadder(int flag) = 0;
  // Esc closes the dialog, Home toggles the ladder's centre mode, Insert reloads; 0 for any other key.
  virtual int OnHotKey(unsigned key) = 0;
  virtual int DoTradeMIT(char side, int priceType, double touchPrice, double referencePrice,
                         const CQTModeData4* settings) = 0;
  virtual int CancelMIT(const std::vector<std::string>& taskIds) = 0;
  virtual int GetTSSymbolLists(std::string* lists) = 0;
  virtual int GetSymbolIDList(const std::string& listName, std::vector<std::string>* ids) = 0;
};

#pragma once
// The trade helper and the quick-trade helper the maker's libraries and the add-on plug-ins trade through
// without linking the program (IZRApp::GetTradeHelper, GetQTHelper): accounts, the trade library's settings,
// and orders sent to the broker; the quick-trade helper relays the market-if-touched engine's task news to its
// listeners. Slot order matters: the libraries call by position.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CWnd;
class IZROrder;
struct AccInfo;
struct TradeDefaultSetting;

// The trade library's pointer arrays: SendOrder's orders are IZROrder* in normal mode and ZRSpecialOrder* in
// special mode.
using ZRPtrArray = std::vector<void*>;

// What a plug-in hands SendOrder in special mode, one record an order.
struct ZRSpecialOrder {
  int dealKind = 0;   // 0 stock, 1 and 2 futures, 3 options, 6 combined futures; no other is sent
  int tradeType = 0;  // the trade-type number
  int side = 'B';     // 'B' or 'S'
  int stockOrderKind = 0;
  int priceType = 0;
  int futuresField = 0;  // the futures open/close code
  int condition = 0;
  std::string orderText1;
  std::string account;
  std::string orderText2;
  std::string symbolId;
  std::string symbolId2;     // the symbol's second id
  std::string secondLegId;   // the second leg of options and combined futures
  int quantity = 0;          // stock: in trading units
  double price = 0;
};

// What GetTableValue reads: the two symbols (empty: none), five integer fields and a 64-bit one.
struct ZRTableParams {
  std::string symbol;
  std::string symbol2;
  int values[5] = {};
  long long value64 = 0;
};

class IZRTradeHelper {
 public:
  virtual int GetConnState() = 0;
  virtual unsigned GetSupportTrade() = 0;
  // The active service's accounts (with flagNumber non-zero only those whose account flag of that number is
  // 1): pointers the helper keeps, or with copy new records the caller deletes.
  virtual BOOL GetAccounts(std::vector<AccInfo*>* out, int flagNumber, BOOL copy) = 0;
  virtual COLORREF GetTradeColor(int index) = 0;
  // The searches (modal, over parent): id is where a search starts; when the user chooses, 1 with the chosen
  // product's id and name (an option's kind is its side, 'B' or 'S'), else 0 and nothing changed. The symbols
  // array is not used. The two-leg searches point first and second at the helper's own pick records
  // (ProductPick of the trade library: id, name, side), one each, valid until the next two-leg search.
  virtual int SymbolDlgSearchStock(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name) = 0;
  virtual int SymbolDlgSearchFuture(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name) = 0;
  virtual int SymbolDlgSearchFutureM(CWnd* parent, void*& first, int& firstCount, void*& second, int& secondCount) = 0;
  virtual int SymbolDlgSearchOption(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name,
                                    int& kind) = 0;
  virtual int SymbolDlgSearchOptionM(CWnd* parent, void*& first, int& firstCount, void*& second, int& secondCount,
                                     std::string& id, int& side, void*& extra) = 0;
  virtual double CalcGuaranteeMoneyFutures(std::string symbol, int kind, double price) = 0;
  virtual double CalcGuaranteeMoneyFuturesM(std::string symbol, std::string& out, std::string second, int kind,
                                            double price) = 0;
  virtual double CalcGuaranteeMoneyOption(std::string symbol, int offset, int side, int priceType, double price,
                                          double strike) = 0;
  virtual double CalcGuaranteeMoneyOptionM(void* object, std::string symbol, int side, std::string first,
                                           std::string second, double price, int kind, int priceType) = 0;
  virtual std::string ConvertNumber(const char* text, int decimals) = 0;
  virtual int GetTradeBarSetting(const char* service, int deal, void* setting) = 0;
  virtual double GetTableValue(int deal, const ZRTableParams* params) = 0;
  // flag 0: a new empty order the caller owns and frees with Release; any other flag: null.
  virtual IZROrder* NewOrder(int flag) = 0;
  virtual int CheckVolValid(IZROrder* order) = 0;
  virtual std::string OrderCheckErrorString(IZROrder* order, int code, std::string text, int tradeType) = 0;
  // Sets the order's trading date; non-zero when it got one. 0 for null or another library's order.
  virtual int GetOrderTDate(IZROrder* order) = 0;
  // Sends the orders (see ZRPtrArray) to the broker through the trade library; its result, 0 when nothing was
  // sent. Normal mode: the caller keeps its orders, which carry the broker's answer afterwards.
  virtual int SendOrder(ZRPtrArray* orders, int action, CWnd* owner, int noConfirm, int special) = 0;
  virtual std::string Reserved(int first, int second) = 0;
  virtual BOOL GetTradeOption(int deal, std::string name, int* out) = 0;
  // A symbol to show as an example: 0 a stock, 1 the first futures contract, 2 the call nearest the money of
  // the first option month. FALSE when the market lists none.
  virtual BOOL GetSampleSymbol(int kind, std::string& out) = 0;
  virtual BOOL GetSymbolTradeKind(std::string symbol, int* out) = 0;
  // The quick-trade products: the read ids of the four near futures, then the near-month index option at the
  // strike of the index's hundreds.
  virtual void GetQuickSymbols(std::vector<std::string>* out) = 0;
  virtual BOOL IsNoConfirm(int deal) = 0;
  virtual int GetAccountFlag(std::string uid, std::string key1, std::string key2, int market, int number) = 0;
  virtual ~IZRTradeHelper() = default;
  virtual char GetOffsetChar(int value) = 0;
  virtual int GetTradeDefaultSetting(const char* service, TradeDefaultSetting* out) = 0;

  // The names the market-if-touched engine calls.
  int CheckOrderTDate(IZROrder* order) { return GetOrderTDate(order); }
  int SendOrders(ZRPtrArray* orders, int action, CWnd* owner, int noConfirm, int special) {
    return SendOrder(orders, action, owner, noConfirm, special);
  }
};

// A row the quick-trade helper relays: the helper deletes the rows it was handed once every listener heard them.
class IZRQTRecord {
 public:
  virtual ~IZRQTRecord() = default;
};
using ZRQTRecords = std::vector<IZRQTRecord*>;

// A listener of quick-trade events, called on the thread that fires; it copies what it keeps and posts to its
// window.
class IZRQTEvent {
 public:
  virtual void OnQTEvent(int event, const ZRQTRecords& items) = 0;

 protected:
  ~IZRQTEvent() = default;
};

class IZRQTHelper {
 public:
  // -1 for null, 0 for a listener already there, 1 when added.
  virtual int AddListener(IZRQTEvent* listener) = 0;
  // FALSE only for null.
  virtual BOOL RemoveListener(IZRQTEvent* listener) = 0;
  virtual BOOL IsAccountEnabled(const AccInfo* account) = 0;
  virtual BOOL IsAnyAccountEnabled() = 0;
  // Tells every listener in registration order, then deletes the items and the array, which the caller gave
  // up (allocated with new). Any thread may fire. TRUE.
  virtual BOOL FireEvent(int event, ZRQTRecords* items) = 0;
  virtual int SetOwner(void* owner) = 0;

  // The market-if-touched engine's name for FireEvent.
  int NotifyMITTasks(int code, ZRQTRecords* rows) { return FireEvent(code, rows) ? 1 : 0; }

 protected:
  ~IZRQTHelper() = default;
};

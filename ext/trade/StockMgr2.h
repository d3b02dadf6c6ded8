#pragma once
// The trade library's stock manager: a hidden window of the frame manager that receives the trade bridge's
// trade notifications and the login service's notices and hands each, unchanged and at once, to the trade
// windows registered with it (they copy what they keep); it hands them the quote notices (WM_HQ_DATA_NOTIFY 3 to
// 5, lParam the symbol) of the symbols its pool holds keys of, and the market's trade data, too. The library has
// one, reached through StockMgr(): none before StartStockMgr2.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ui/Wnd.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/FutOptSymbolArray.h"

class CStockKey;
class CStockkeyPoolMgr;

// The trade requery the manager relays to its registered windows (WM_TRADE_REQUERY) is DealConstants.h's.

class CStockMgr2 : public CWnd {
 public:
  CStockMgr2();
  ~CStockMgr2() override;
  // Creates the hidden window under the parent; FALSE when it cannot be made.
  BOOL Create(CWnd* parent, int mode);
  BOOL Init(const std::string& editionCode, const std::string& text1, const std::string& text2, int mode);
  void Fini();
  const std::string& GetEditionCode() const { return editionCode_; }

  // Trade windows that want the trade notifications (no duplicates, in registration order).
  void AddNotifyWnd(HWND hwnd);
  void RemoveNotifyWnd(HWND hwnd);
  // How many account changes (re-queries of every group after a trade connect) were posted to the manager since
  // it was made.
  int GetAccountChanges() const { return accountChanges_; }
  // The account the user chose or last traded on: every registered window that follows the user's account
  // selects it too (WM_TRADE_VIEW_COMMAND kTradeViewCmdFollowAccount, lParam a TradeAccountFollow that asks for a
  // query). Any thread may call it: the windows hear of it on the manager's thread, in the order of the calls.
  // Nothing for an empty id.
  void FollowAccount(int kind, const std::string& tradeId);

  // ---- quote keys shared with the trade windows ----
  // One key per symbol, set up and subscribed on the first add and kept while adds outnumber deletes. Add
  // returns the key (null when the quote store does not know the symbol, which then holds no reference).
  CStockKey* AddPoolStockKey(const std::string& symbol, int flag);
  // The key while it is held; null otherwise.
  CStockKey* GetPoolStockKey(const std::string& symbol) const;
  // Gives one reference back; the last one unsubscribes and drops the key. FALSE for a symbol not held.
  BOOL DelPoolStockKey(const std::string& symbol);
  int GetPoolRefCount(const std::string& symbol) const;
  // The symbol's last price (its reference price before the first trade), 0 when none is known or the key is
  // not held.
  double GetPriceNow(const std::string& symbol);

  // ---- quote keys of one thread ----
  // A key of the symbol for the calling thread alone (the pool above belongs to the main thread): set up on
  // the first add of that thread and kept while its adds outnumber its removes. Any thread may call these.
  // Null when the quote store does not know the symbol.
  CStockKey* AddThreadUseStockkey(const std::string& symbol);
  // Gives the calling thread's reference back; the last one frees the key. FALSE when the thread holds none.
  BOOL RemoveThreadUseStockkey(const std::string& symbol);
  // What turns a price into the key's integer price units: 10 to the power of its decimals (1 for none).
  static int GetDecimalBase(const CStockKey* key, int mode);

  // ---- the contract tables and the strategy calculator's inputs ----
  // The option and futures classes of the market (filled by LoadContractTables, which Init runs).
  static CFutOptSymbolArray arrOption;
  static CFutOptSymbolArray arrFutures;
  static BOOL LoadContractTables();
  // A number as the exchange writes it ("23,000", " 17500 "): blanks and thousands separators skipped; 0 when
  // the text holds no number.
  static double Str2Dbl(const std::string& text);
  // A quote field of the key as a number (its text read by Str2Dbl); 0 without a key or a value.
  static double StkFieldDouble(const CStockKey* key, int field);
  // Calendar days from the key's quote date to its expiry; the smallest 32-bit integer without one.
  static int RemainDay(const CStockKey* key);
  // The dividend points an option class's underlying pays until the expiry of a contract month: the class's
  // target less that month's futures (which carries the index to its expiry); 0 while either has no price.
  double GetOptionDPS(const std::string& classCode, int year, int month);
  // The riskless rate the calculator values at: annual, continuous, a fraction.
  static double GetRisklessRData();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct PoolEntry {
    int refs = 0;
  };
  CStockkeyPoolMgr& Pool();
  // Sends the message to every registered window that still exists.
  void Relay(UINT message, WPARAM wParam, LPARAM lParam);

  std::string editionCode_;
  std::unique_ptr<CStockkeyPoolMgr> pool_;
  std::map<std::string, PoolEntry> poolEntries_;
  std::vector<HWND> windows_;
  int accountChanges_ = 0;
  struct ThreadKey {
    std::unique_ptr<CStockKey> key;
    int refs = 0;
  };
  std::mutex threadKeysMutex_;
  std::map<std::pair<std::thread::id, std::string>, ThreadKey> threadKeys_;
};

CStockMgr2* StockMgr();
CStockMgr2* StartStockMgr2();
void StopStockMgr2();

#pragma once
// One prepared order that waits in the terminal for the market to touch a price: the order (its user price is
// the touch price), the side the price must come from and the ticks to add when it goes out. From Init on, the
// data service reports the trades of the order's symbol as alert records; the engine offers the task each one and
// sends the order when the task says it was touched.

#include <map>
#include <string>
#include <vector>

#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"
#include "trade/strategy/TradeTask.h"

// Whether a session entry HHMMhhmm holds a time HHMMSS: from its start up to just before its end. An entry whose
// end is earlier than its start runs over midnight (a night session) and holds the times from its start on and
// those before its end; MIT_NO_SESSION holds none.
bool MITSessionHolds(unsigned entry, int time);

class CMITTask : public ITradeTask {
 public:
  CMITTask() = default;
  // Runs Clear.
  ~CMITTask() override;
  CMITTask(const CMITTask&) = delete;
  CMITTask& operator=(const CMITTask&) = delete;

  // Takes the order (owned from here on), subscribes its symbol's trades; 0 for a null order (nothing stored).
  int Init(const std::string& id, IZROrder* order, int priceSteps, int direction);
  int CheckTask(IZRHelper* helper, const AlertRecord* record, int* notify, int* send) override;
  // 1 when the record's time lies in one of the symbol's trading sessions (a session whose end is earlier than
  // its start runs over midnight).
  int CheckTime(const std::string& symbolId, const AlertRecord* record);
  // The price to send for a touch at touch: the touch price moved by the price steps (up for a buy, down for a
  // sell), kept in the day's limits by the helper; the missing value -2147483648.0 when it cannot be had.
  double CalcTradePrice(IZRHelper* helper, double touch);
  int FillRecord(IZRTradeHelper* tradeHelper, CTaskRecord* row) override;
  void Release() override;
  std::string GetID() const override { return m_strID; }
  IZROrder* GetOrder() const override { return m_pOrder; }
  int GetPriceSteps() const { return m_nPriceSteps; }
  int GetDirection() const { return m_nDirection; }
  // Drops the subscription, the symbol handle, the order and the identifier.
  void Clear();

 private:
  // What the task reads of its symbol, once: its attributes and trading sessions (HHMMhhmm; MIT_NO_SESSION none).
  struct SymbolFacts {
    CStockAttr attr;
    std::vector<unsigned> sessions;
  };
  const SymbolFacts& FactsOf(const std::string& symbolId);
  void Log(IZRHelper* helper, const std::string& line) const;
  // The line a record of the task's symbol writes: "<id> CMITTask::CheckTask - TickUpdate ... TickType:<type>,
  // TotalVol = <volume>".
  std::string TickLine(int tickType, int totalVolume) const;

  std::string m_strID;
  std::string m_strProdID;  // the order's symbol, read once: every record is compared with it
  std::string m_strAccount, m_strSide, m_strOffset, m_strCond;
  std::string m_strTickLineHead;  // the tick line up to its tick type, made by Init
  IZROrder* m_pOrder = nullptr;
  LPARAM m_hSymbol = 0;
  int m_nPriceSteps = 0;
  int m_nDirection = 0;
  std::map<std::string, SymbolFacts> m_sessionCache;
};

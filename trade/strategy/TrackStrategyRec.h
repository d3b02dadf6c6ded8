#pragma once
// One row of the strategy track view: a kept strategy's legs as orders (side, quantity, entry price, live
// price), its profit target and stop loss, and its profit or loss, with the cells the row shows of them.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"
#include "trade/strategy/StrategyDealRules.h"

// Columns of the track view's report, in order.
enum StrategyTrackColumn {
  kTrackColCheck = 0,
  kTrackColDate,
  kTrackColLegs,
  kTrackColPrices,
  kTrackColResult,
  kTrackColTarget,
  kTrackColStopLoss,
  kTrackColStatus,
  kTrackColKeep,
  kTrackColReverse,
  kTrackColDelete,
  kTrackColEdit,
  kTrackColCount
};

class CTrackStrategyRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CTrackStrategyRec, CStockTradeRec)

 public:
  // legs: the strategy's legs in order (at least one); the row's own order is the first leg, keyed by the
  // strategy's key.
  CTrackStrategyRec(const std::string& key, int date, std::vector<COrder> legs, double target, double stopLoss);

  const std::string& GetKey() const { return m_key; }
  const std::vector<COrder>& Legs() const { return m_legs; }
  // Leg i for the analysis, which follows it while the row is checked.
  COrder* LegAt(int index) { return index >= 0 && index < static_cast<int>(m_legs.size()) ? &m_legs[static_cast<size_t>(index)] : nullptr; }
  double GetResult() const { return m_result; }
  double GetTarget() const { return m_target; }
  double GetStopLoss() const { return m_stopLoss; }
  BOOL IsTicked() const { return IsItemChecked(kTrackColCheck); }
  // The legs of the symbol take its current price; TRUE when one did.
  bool UpdatePrice(const std::string& symbol, double price);
  // Works the profit or loss out again from the legs and writes every cell.
  void Refresh();
  // The edited legs, target and stop loss (the legs' live prices kept).
  void Apply(const std::vector<COrder>& legs, double target, double stopLoss);
  // Whether no leg holds a quantity any more.
  bool IsEmpty() const;

 private:
  std::string m_key;
  int m_date;
  std::vector<COrder> m_legs;
  double m_target;
  double m_stopLoss;
  double m_result = 0;
};

// The money one point of the contract is worth: its quote's contract code looked up in the multipliers' table
// (information table 12); 1 for a contract without a code or a code the table does not list.
double ContractMultiplier(const std::string& symbol);

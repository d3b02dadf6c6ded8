#pragma once
// One leg row of the strategy deal view: the row's own order and its cells in the view's column order, written
// again from the order whenever it changes.

#include <memory>
#include <string>

#include "ext/ui/StockTradeRec.h"

class CStrategyLegRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CStrategyLegRec, CStockTradeRec)

 public:
  explicit CStrategyLegRec(std::unique_ptr<COrder> order);

  // Writes every cell but the check box from the order.
  void Refresh();
  BOOL IsTicked() const { return IsItemChecked(0); }
  void SetTicked(BOOL ticked) { SetItemChecked(0, ticked); }
  // Whether a quote of the leg's contract arrived since it was made (its price then follows the current one
  // until it is first known).
  bool HasValidCurPrice() const { return m_validCurPrice; }
  void SetValidCurPrice(bool valid) { m_validCurPrice = valid; }
  // The contract whose pool key the row holds (given back when it goes); empty for none.
  const std::string& PoolSymbol() const { return m_poolSymbol; }
  void SetPoolSymbol(const std::string& symbol) { m_poolSymbol = symbol; }

  // The texts of a side, a price and a condition as the row shows them.
  static std::string SideText(char side);
  static std::string PriceText(const COrder& order);
  static std::string ConditionText(char condition);

 private:
  bool m_validCurPrice = false;
  std::string m_poolSymbol;
};

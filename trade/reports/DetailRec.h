#pragma once
// CDetailRec: one row of the order detail view, one step of an order's life (booked, cut, cancelled, filled,
// price changed): the step's time, side, symbol, the quantity left after it, the time in force, the price, the
// quantity the step concerns (in the ordered, cancelled or matched column), the matched price and the step's
// status, a failed step's status as a red link. A step of a two-leg combination carries one child row for its
// second leg.

#include <memory>
#include <string>

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CDetailRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CDetailRec, CStockTradeRec)

 public:
  // An empty row, no items and no order: the child row of a second leg.
  CDetailRec() = default;
  // The row of one step; the row owns the order from here on.
  explicit CDetailRec(std::unique_ptr<COrder> order);

  // Adds the second leg's child row when the order is a two-leg combination; 1 when one was added.
  int AddSecondLegRow();
  // The order the row shows: its own, or for a child row its parent's (not owned).
  COrder* GetLegOrder() const { return GetOrder() != nullptr ? GetOrder() : m_parentOrder; }
  // The first child row (the second leg), null for none.
  CDetailRec* GetSecondLegRow() const;

  // The unit a step's quantities are divided by: the order's volume unit for trade types 0 and 2, else 1.
  static int UnitOf(const COrder& order);
  // The texts of the cells, by the rules of the view's columns.
  static std::string SideWord(char side);
  static std::string ConditionWord(char condition);
  static std::string PriceText(const COrder& order);
  static std::string StatusText(int status);
  // Whether a step's status cell is a link (a failed step the user may query again).
  static bool StatusLinks(const COrder& order);

 private:
  void AddQuantityItems(const COrder& order, int unit, const std::string& unitWord, int matched);

  COrder* m_parentOrder = nullptr;
};

#pragma once
// CMatchFutOptQueryRec: the report row of one futures or options order, with a child row per fill. A two-leg
// order (the option and futures spreads) gets a child row for its second leg first, built from the first record
// of its fill list, and its further fills alternate between the order's symbol and the leg's.

#include <memory>

#include "trade/OrderReportRec.h"

class CMatchFutOptQueryRec : public COrderReportRec {
  DECLARE_DYNAMIC(CMatchFutOptQueryRec, COrderReportRec)

 public:
  // The row's columns by their item index.
  enum Column { kTime, kNo, kId, kType, kEquel, kNote, kAskPrice, kAskAmount, kState, kBidPrice, kBidAmount,
    kVolRemain, kPrice, kSource, kColumnCount };
  // The colour ids of the rows' grounds, and of the order kinds (side and state), states, sides and changes.
  static constexpr UINT kEvenRowId = 176;
  static constexpr UINT kOddRowId = 177;

  // A child row: no cells, the data and symbol its parent gives it.
  CMatchFutOptQueryRec();
  // key and legKey: the order's symbol and a two-leg order's second leg (not owned; null when not known).
  CMatchFutOptQueryRec(const OrderReportRecord& record, const CStockKey* key, const CStockKey* legKey,
                       std::shared_ptr<CReportColor> color);

  // The side the TYPE and BIDPRICE colours follow: a single-leg order's own side; for a two-leg order the leg
  // side, on its order row that of the order's leg part, on a child row that of the fill record at the child's
  // place among its parent's children.
  int GetColourSide() const override;

 protected:
  // A symbol of the derived book's type takes no limit grounds.
  bool TakesLimits() const override;

 private:
  // The order row's cells, TYPE showing the side given.
  void BuildOrderCells(int typeSide);
  void AddFillRows();
  void AddLegRow(const CStockKey* legKey);
  void AddLegFillRows(const CStockKey* legKey);
  // A child row on a symbol with the fill cells of a fill record.
  void AddFillRow(const CStockKey* key, const OrderReportRecord& fill);
};

#pragma once
// COrderReportRec: what the order and fill report rows share: the order report record they show (a child row the
// parent's, for its colours), their child rows for fills, and their cells' colours by a rule per column: a fixed
// id, the side's, the order kind's (side and state), the state's or the change's colour, with the limit grounds on
// the price cells and the current price's cell where the column's rule says.

#include <memory>
#include <string>

#include "trade/AuthMatchReportRec.h"

class COrderReportRec : public CAuthMatchReportRec {
  DECLARE_DYNAMIC(COrderReportRec, CAuthMatchReportRec)

 public:
  // What a column's text colour follows.
  enum class Shade { kFixed, kSide, kOrderKind, kOwnOrderKind, kState, kChange };
  // Which price a column's limit ground follows.
  enum class Limit { kNone, kPrice, kCurrent };
  struct ColorRule {
    Shade shade;
    UINT id;  // the fixed id
    Limit limit;
  };
  // A kind of row's ids of the side, order kind, state and change colours.
  struct ColorIds {
    UINT buy, sell;
    UINT buyWorking, buyFilled, sellWorking, sellFilled;
    UINT stateWorking, stateFilled;
    UINT up, same, down;
  };

  // A kind of row: its grounds' ids, its column rules in item order and its colour ids.
  struct RowKind {
    UINT evenRowId;
    UINT oddRowId;
    const ColorRule* rules;
    int ruleCount;
    ColorIds ids;
  };

  const OrderReportRecord& GetData() const { return m_data; }
  // The side the side and order-kind colours follow (the record's own unless a kind says otherwise).
  virtual int GetColourSide() const { return m_data.side; }
  // The row's place among its parent's children; -1 for a parent row.
  int GetChildIndex() const { return m_childIndex; }

  COLORREF GetItemBackColor(int item, COLORREF rowBack) const override;
  // The column's rule; the default text colour on a limit ground, and for a column without a rule.
  COLORREF GetItemTextColor(int item, int row, COLORREF text) const override;

 protected:
  // kind: the row kind's table, which outlives every row.
  explicit COrderReportRec(const RowKind& kind) : m_kind(&kind) {}
  COrderReportRec(const RowKind& kind, const OrderReportRecord& record, const CStockKey* key,
                  std::shared_ptr<CReportColor> color)
      : CAuthMatchReportRec(key, std::move(color)), m_kind(&kind), m_data(record) {}

  UINT EvenRowId() const override { return m_kind->evenRowId; }
  UINT OddRowId() const override { return m_kind->oddRowId; }
  // Whether the row's symbol takes limit grounds at all.
  virtual bool TakesLimits() const { return true; }

  // Takes a child row made by the default constructor: the parent's record, the colour object and the key given,
  // its place the next among the children. The child, owned by this row.
  COrderReportRec* AdoptChild(std::unique_ptr<COrderReportRec> child, const CStockKey* key);
  // Empty cells up to (not including) an item index.
  void FillEmptyTo(int item);
  // The cells the order rows share: the credit kind's and the side's words (the stock rows' TYPE), the note
  // kind's word, the order state as a number shown by its word, and what remains to fill in trading units with
  // the shares' mark.
  std::unique_ptr<CReportRecordItem> CreditSideCell() const;
  std::unique_ptr<CReportRecordItem> NoteCell() const;
  std::unique_ptr<CReportRecordItem> StateCell() const;
  std::unique_ptr<CReportRecordItem> RemainCell() const;
  // The order's price: a market order's word over the value 0, else the price in the symbol's format.
  std::unique_ptr<CReportRecordItem> OrderPriceCell() const;
  // The leading cells of the fill and merged rows: the order number, the product, TYPE, the order's quantity and
  // its price.
  void AddOrderLeadCells();

 private:
  const ColorRule* RuleOf(int item) const;
  // The limit a column's rule names: 1 upper, -1 lower, 0 none.
  int CellLimit(int item) const;

  const RowKind* m_kind;
  OrderReportRecord m_data;
  int m_childIndex = -1;
};

#pragma once
// CQuickTradeRec3: one row of the quick-trade price ladder: eleven cells, symmetric around the price in the
// middle (MIT cancel, MIT quantity, cancel, own orders, bid volume | price | ask volume, own orders, cancel, MIT
// quantity, MIT cancel). The ladder fills the cells; the row draws every cell on the report's default ground
// (the price cell of a keyboard cursor's row on the cursor's own) and a selected row in its own text colour on a
// light green.

#include "ext/ui/StockTradeRec.h"

class CQuickTradeRec3 : public CStockTradeRec {
  DECLARE_DYNAMIC(CQuickTradeRec3, CStockTradeRec)

 public:
  static constexpr int kColumns = 11;
  static constexpr int kPriceColumn = 5;
  // The ground every cell is drawn on (the trade colour of the reports' default ground), and a selected row's.
  static constexpr int kGroundColorIndex = 14;
  static constexpr COLORREF kSelectedGround = 0x9BDFC4;
  // No ground of the price cell's own.
  static constexpr COLORREF kNoGround = 0xFFFFFFFF;

  CQuickTradeRec3();

  // The text and colours of the cell as its item gives them, then on the ladder's ground.
  void GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) override;
  // The text colour a cell of the column starts with: the buy side's left of the price, the sell side's right.
  static COLORREF DefaultTextColor(int column);
  // The cell's text item (every cell is one); null outside the row.
  CReportRecordItemText* GetCell(int column) const;
  // The ground of the price cell alone (kNoGround: the row's).
  void SetPriceGround(COLORREF ground) { m_priceGround = ground; }

 private:
  COLORREF m_priceGround = kNoGround;
};

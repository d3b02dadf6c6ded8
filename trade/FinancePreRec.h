#pragma once
// CFinancePreRec: what the two margin position rows share: the position they show, their words and colours by the
// position's kind (a margin purchase or a short sale), its quantity in trading units and the maintenance ratio
// reckoned anew at the symbol's current price.

#include <memory>
#include <string>

#include "trade/AuthMatchReportRec.h"
#include "trade/MarginPositionRecord.h"

class CFinancePreRec : public CAuthMatchReportRec {
  DECLARE_DYNAMIC(CFinancePreRec, CAuthMatchReportRec)

 public:
  static constexpr UINT kEvenRowId = 163;
  static constexpr UINT kOddRowId = 164;
  static constexpr UINT kIdMarginPurchase = 165;
  static constexpr UINT kIdShortSale = 166;

  CFinancePreRec() = default;
  CFinancePreRec(const MarginPositionRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);

  const MarginPositionRecord& GetData() const { return m_data; }
  // The kind's colour: 165 a margin purchase, 166 a short sale, id 1 otherwise.
  COLORREF GetKindColor() const;
  // Every cell of the row takes the kind's colour.
  COLORREF GetItemTextColor(int item, int row, COLORREF text) const override;

 protected:
  UINT EvenRowId() const override { return kEvenRowId; }
  UINT OddRowId() const override { return kOddRowId; }

  // The row's cells: the product, the kind's word, the quantity in the trading units of the symbol's market, the
  // matched price (the detail row only), the date, the collateral and guarantee, the ratio as delivered and as
  // reckoned at the current price (blank for none), and the current price.
  void BuildCells(bool withMatchPrice);

 private:
  MarginPositionRecord m_data;
};

#pragma once
// CStoreQueryBaseRec: a row of the holding report: the product, the symbol's current price and change ratio, and the
// balances of cash, agent and certificate holdings (previous, bought, sold, remainder, usable) as stored, with the
// EQUEL quantity. The two quote columns take the change's colour and the limit grounds by the current price.

#include <memory>

#include "trade/AuthMatchReportRec.h"

class CStoreQueryBaseRec : public CAuthMatchReportRec {
  DECLARE_DYNAMIC(CStoreQueryBaseRec, CAuthMatchReportRec)

 public:
  enum Column { kId, kPriceRt, kPriceChangeRatio, kCashPre, kCashBuy, kCashSell, kCashRemainder, kCashUsability,
    kAgentPre, kAgentBuy, kAgentSell, kAgentRemainder, kAgentUsability, kCertificatePre, kCertificateBuy,
    kCertificateSell, kCertificateRemainder, kCertificateUsability, kEquel, kColumnCount };
  static constexpr UINT kEvenRowId = 142;
  static constexpr UINT kOddRowId = 143;
  static constexpr UINT kIdQuantity = 144;

  CStoreQueryBaseRec() = default;
  CStoreQueryBaseRec(const HoldingRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);

  const HoldingRecord& GetData() const { return m_data; }
  // The change's colour: 145 up, 146 unchanged, 147 down; id 1 without a change.
  COLORREF GetChangeColor() const;

  COLORREF GetItemBackColor(int item, COLORREF rowBack) const override;
  COLORREF GetItemTextColor(int item, int row, COLORREF text) const override;

 protected:
  // showChange: the third column shows the price change (field 78) in place of the change ratio.
  CStoreQueryBaseRec(const HoldingRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color,
                     bool showChange);
  UINT EvenRowId() const override { return kEvenRowId; }
  UINT OddRowId() const override { return kOddRowId; }

 private:
  static bool IsQuoteColumn(int item) { return item == kPriceRt || item == kPriceChangeRatio; }

  HoldingRecord m_data;
};

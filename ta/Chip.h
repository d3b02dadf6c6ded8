#pragma once
// The chip and order-flow indicators (ids 1 to 9, 12 to 21, 27 to 30, 36 to 54): institutional net buying, bid
// and ask statistics, inflow and outflow, sector share, another symbol's price, indexes and commodities, and the
// order-flow statistics, each read from the product series of its id.

#include "ta/ProductBase.h"

class CTAChipBase : public CTAProductBase {
 public:
  CTAChipBase(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  int GetRequiredBars() const override;
  std::string GetName(int line, int symbolType) const override;
  // Short form: the big players' first line without the indicator's prefix, the information-table indicators
  // under one common title.
  std::string GetShortName(int line, int symbolType) const override;
  int GetChartKind() const override;
  bool AllowsNegativeScale(const CTASymbolInfo*) const override { return GetIndexID() == ta::IND_PRODUCT_STRONG_WEAK; }
  void GetLineRange(int first, int last, int line, double& maximum, double& minimum) const override;
  int FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                       std::string* cursor, int flag, bool withUnit) override;
  // The distribution index (id 48) over [start, end).
  bool CalcDistri(const TABarList& bars, int start, int end);
};

#define VK_TA_CHIP_CLASS(Name)     \
  class Name : public CTAChipBase { \
   public:                          \
    using CTAChipBase::CTAChipBase; \
  };
VK_TA_CHIP_CLASS(CTAProductBuy)
VK_TA_CHIP_CLASS(CTAProductSell)
VK_TA_CHIP_CLASS(CTAProductBuySell)
VK_TA_CHIP_CLASS(CTAProductEquel)
VK_TA_CHIP_CLASS(CTAProductForeign)
VK_TA_CHIP_CLASS(CTAProductFund)
VK_TA_CHIP_CLASS(CTAProductDealer)
VK_TA_CHIP_CLASS(CTAProductInst)
VK_TA_CHIP_CLASS(CTAProductInstPercent)
VK_TA_CHIP_CLASS(CTAProductMajorPlayer)
VK_TA_CHIP_CLASS(CTAProductIncome)
VK_TA_CHIP_CLASS(CTAProductInOutVolume)
VK_TA_CHIP_CLASS(CTAProductInOut)
VK_TA_CHIP_CLASS(CTAProductAvgInOut)
VK_TA_CHIP_CLASS(CTAProductOpenBid)
VK_TA_CHIP_CLASS(CTAProductOpenAsk)
VK_TA_CHIP_CLASS(CTAProductBidAsk)
VK_TA_CHIP_CLASS(CTAProductAvgBidAsk)
VK_TA_CHIP_CLASS(CTAProductAvgTrade)
VK_TA_CHIP_CLASS(CTAProductUpDownVol)
VK_TA_CHIP_CLASS(CTAProductSectorVolPercent)
VK_TA_CHIP_CLASS(CTAProductRealBid)
VK_TA_CHIP_CLASS(CTAProductRealAsk)
VK_TA_CHIP_CLASS(CTAProductStrongWeak)
VK_TA_CHIP_CLASS(CTAProductSymbolPrice)
VK_TA_CHIP_CLASS(CTAProductFinIndex)
VK_TA_CHIP_CLASS(CTAProductInternationalCommodities)
VK_TA_CHIP_CLASS(CTAProductInternationalFutures)
VK_TA_CHIP_CLASS(CTAProductForeignPercent)
VK_TA_CHIP_CLASS(CTAProductFundPercent)
VK_TA_CHIP_CLASS(CTAProductDealerPercent)
VK_TA_CHIP_CLASS(CTAProductBuySellUse)
VK_TA_CHIP_CLASS(CTAProductBuySellCount)
VK_TA_CHIP_CLASS(CTAProductRawMaterial)
VK_TA_CHIP_CLASS(CTAControllerBidAsk)
VK_TA_CHIP_CLASS(CTADistriIndex)
VK_TA_CHIP_CLASS(CTAMassOrder)
VK_TA_CHIP_CLASS(CTARealOrder)
VK_TA_CHIP_CLASS(CTAMajorOrder)
VK_TA_CHIP_CLASS(CTABuyOrder3)
VK_TA_CHIP_CLASS(CTASellOrder3)
VK_TA_CHIP_CLASS(CTAProductBidAskDiff)
#undef VK_TA_CHIP_CLASS

#pragma once
// The market-breadth indicators, computed from the advance and decline series (and a few position-by-position
// series) that the chart object fills into the bars' extras.

#include "ta/ProductBase.h"

// Slot 0 the n-bar Arms index of the advancing and declining counts and volumes.
bool CalcOTI(const TABarList& bars, TAOutputList& outputs, const TAParams& params);
// Slot 0 the advance share smoothed with weight 2 / (n + 1).
bool CalcSTIX(const TABarList& bars, TAOutputList& outputs, const TAParams& params);

// One class per id; the formula is chosen by the id.
class CTABreadthBase : public CTAProductBase {
 public:
  CTABreadthBase(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int GetRequiredBars() const override;
  COLORREF GetLineColor(int line) const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override;
};

#define VK_TA_BREADTH_CLASS(Name)        \
  class Name : public CTABreadthBase {    \
   public:                                \
    using CTABreadthBase::CTABreadthBase; \
  };
VK_TA_BREADTH_CLASS(CTADataProduct_Declare)
VK_TA_BREADTH_CLASS(CTADataProduct_GDP)
VK_TA_BREADTH_CLASS(CTADataProduct_UpDown)
VK_TA_BREADTH_CLASS(CTADataProduct_UpDownFall)
VK_TA_BREADTH_CLASS(CTADataProduct_ADR)
VK_TA_BREADTH_CLASS(CTADataProduct_OBOS)
VK_TA_BREADTH_CLASS(CTADataProduct_UpDownLimit)
VK_TA_BREADTH_CLASS(CTADataProduct_PersonBuy)
VK_TA_BREADTH_CLASS(CTADataProduct_PersonSell)
VK_TA_BREADTH_CLASS(CTADataProduct_ABI)
VK_TA_BREADTH_CLASS(CTADataProduct_ADL)
VK_TA_BREADTH_CLASS(CTADataProduct_ARMS)
VK_TA_BREADTH_CLASS(CTADataProduct_BBRatio)
VK_TA_BREADTH_CLASS(CTADataProduct_OTI)
VK_TA_BREADTH_CLASS(CTADataProduct_STIX)
#undef VK_TA_BREADTH_CLASS

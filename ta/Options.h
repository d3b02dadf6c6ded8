#pragma once
// The option and futures indicators: the quote library's series already hold the quantity each shows (option
// sensitivities, volatilities, open interest, positions); the classes place the values into lines, derive a
// difference or a bar-to-bar change, and give names and labels.

#include "ta/ProductBase.h"

class CTAOptionBase : public CTAProductBase {
 public:
  CTAOptionBase(const CTAIndexArgument& argument, ITAOwner* owner);
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                       std::string* cursor, int flag, bool withUnit) override;
  bool EnumLines(std::string*& cursor) override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override;

 private:
  // The group letter of the id: 'A' single series value, 'B' free routine, 'C' open interest, 'D' pair and
  // difference, 'E' one of four values, 'F' two of four values and their difference.
  char Group() const;
};

#define VK_TA_OPTION_CLASS(Name)       \
  class Name : public CTAOptionBase {   \
   public:                              \
    using CTAOptionBase::CTAOptionBase; \
  };
VK_TA_OPTION_CLASS(CTADataProduct_OI)
VK_TA_OPTION_CLASS(CTADataProduct_BaseDif)
VK_TA_OPTION_CLASS(CTADataProduct_InValue)
VK_TA_OPTION_CLASS(CTADataProduct_PriceDif)
VK_TA_OPTION_CLASS(CTADataOption_TimeValue)
VK_TA_OPTION_CLASS(CTADataOption_Volatility)
VK_TA_OPTION_CLASS(CTADataOption_Delta)
VK_TA_OPTION_CLASS(CTADataOption_Gamma)
VK_TA_OPTION_CLASS(CTADataOption_Theta)
VK_TA_OPTION_CLASS(CTADataOption_Vega)
VK_TA_OPTION_CLASS(CTADataOption_RHO)
VK_TA_OPTION_CLASS(CTADataOption_TheoryPrice)
VK_TA_OPTION_CLASS(CTADataOption_Contract)
VK_TA_OPTION_CLASS(CTADataOption_VolImply)
VK_TA_OPTION_CLASS(CTADataOption_Imply)
VK_TA_OPTION_CLASS(CTADataOption_VolPC)
VK_TA_OPTION_CLASS(CTADataOption_OIPC)
VK_TA_OPTION_CLASS(CTADataOption_TadeOIPos)
VK_TA_OPTION_CLASS(CTADataOption_Big3CorSize)
VK_TA_OPTION_CLASS(CTADataOption_Big3CorOI)
VK_TA_OPTION_CLASS(CTADataOption_VIX)
VK_TA_OPTION_CLASS(CTADataOption_ForeignSize)
VK_TA_OPTION_CLASS(CTADataOption_FundSize)
VK_TA_OPTION_CLASS(CTADataOption_DealerSize)
VK_TA_OPTION_CLASS(CTADataOption_ForeignOI)
VK_TA_OPTION_CLASS(CTADataOption_FundOI)
VK_TA_OPTION_CLASS(CTADataOption_DealerOI)
VK_TA_OPTION_CLASS(CTADataOption_TadeOIBase)
VK_TA_OPTION_CLASS(CTADataOption_TadeValue)
#undef VK_TA_OPTION_CLASS

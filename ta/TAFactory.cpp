/*
 * Turns an indicator id into a calculator object through two lookups: the catalog gives the class
 * name of the id, and a table maps that name to a function that constructs the class.
 * CreateIndicator packs loose values into one CTAIndexArgument and hands it to CreateCalculator,
 * where both lookups happen; a miss in either gives an empty pointer, not an exception.
 * GetTADataType and GetTADataKind read the same catalog but construct nothing, so they can be
 * asked before a calculator exists. The table is the sole state kept between calls, and it does
 * not change once built.
 */
#include "ta/TAFactory.h"

#include <functional>
#include <map>

#include "ta/Breadth.h"
#include "ta/ChartOverlays.h"
#include "ta/Chip.h"
#include "ta/Directional.h"
#include "ta/IndicatorCatalog.h"
#include "ta/Momentum.h"
#include "ta/Options.h"
#include "ta/Overlays.h"
#include "ta/RSIMACD.h"
#include "ta/SecondOscillators.h"
#include "ta/Sentiment.h"
#include "ta/Stochastic.h"
#include "ta/TowerBreak.h"
#include "ta/Volume.h"

namespace {

using Maker = std::function<TACalculatorPtr(const CTAIndexArgument&, ITAOwner*)>;

// Gives the table entry for one class. T needs a constructor taking the argument and the owner,
// and a shared_ptr to T must convert to TACalculatorPtr; a class that lacks either stops the build
// instead of failing at run time.
template <typename T>
Maker Make() {
  // Captures nothing and runs only when the entry is called, so filling the table constructs no
  // calculator. Each call makes a new object, so two requests for the same id do not share one.
  // The owner pointer is passed on as given, with no null test.
  return [](const CTAIndexArgument& a, ITAOwner* o) { return std::make_shared<T>(a, o); };
}

// A function-local static is built on the first call, once even when several threads arrive
// together, and does not depend on the initialization order of globals in other source files.
const std::map<std::string, Maker>& Makers() {
  // A key must match the catalog's class name exactly, case and odd spellings included
  // (CTAProductEquel). The compiler checks the type given to Make but not the string, so a
  // mistyped key still builds and its indicator merely gets an empty pointer. Of two entries with
  // the same key the map keeps the first. A new calculator class needs an entry here and its
  // header among the includes.
  static const std::map<std::string, Maker> makers = {
      {"CTADataMA", Make<CTADataMA>()},
      {"CTADataAlligator", Make<CTADataAlligator>()},
      {"CTADataMAChannel", Make<CTADataMAChannel>()},
      {"CTADataBBands", Make<CTADataBBands>()},
      {"CTADataSAR", Make<CTADataSAR>()},
      {"CTADataCDP", Make<CTADataCDP>()},
      {"CTADataRSI", Make<CTADataRSI>()},
      {"CTADataMACD", Make<CTADataMACD>()},
      {"CTADataKD", Make<CTADataKD>()},
      {"CTADataKDJ", Make<CTADataKDJ>()},
      {"CTADataRSV", Make<CTADataRSV>()},
      {"CTADataDMI", Make<CTADataDMI>()},
      {"CTADataIKH", Make<CTADataIKH>()},
      {"CTADataZIGZAG", Make<CTADataZIGZAG>()},
      {"CTADataPVHAccum", Make<CTADataPVHAccum>()},
      {"CTADataCtrlCost", Make<CTADataCtrlCost>()},
      {"CTAProductBuy", Make<CTAProductBuy>()},
      {"CTAProductSell", Make<CTAProductSell>()},
      {"CTAProductBuySell", Make<CTAProductBuySell>()},
      {"CTAProductEquel", Make<CTAProductEquel>()},
      {"CTAProductForeign", Make<CTAProductForeign>()},
      {"CTAProductFund", Make<CTAProductFund>()},
      {"CTAProductDealer", Make<CTAProductDealer>()},
      {"CTAProductInst", Make<CTAProductInst>()},
      {"CTAProductInstPercent", Make<CTAProductInstPercent>()},
      {"CTAProductMajorPlayer", Make<CTAProductMajorPlayer>()},
      {"CTAProductIncome", Make<CTAProductIncome>()},
      {"CTAProductInOutVolume", Make<CTAProductInOutVolume>()},
      {"CTAProductInOut", Make<CTAProductInOut>()},
      {"CTAProductAvgInOut", Make<CTAProductAvgInOut>()},
      {"CTAProductOpenBid", Make<CTAProductOpenBid>()},
      {"CTAProductOpenAsk", Make<CTAProductOpenAsk>()},
      {"CTAProductBidAsk", Make<CTAProductBidAsk>()},
      {"CTAProductAvgBidAsk", Make<CTAProductAvgBidAsk>()},
      {"CTAProductAvgTrade", Make<CTAProductAvgTrade>()},
      {"CTAProductUpDownVol", Make<CTAProductUpDownVol>()},
      {"CTAProductSectorVolPercent", Make<CTAProductSectorVolPercent>()},
      {"CTAProductRealBid", Make<CTAProductRealBid>()},
      {"CTAProductRealAsk", Make<CTAProductRealAsk>()},
      {"CTAProductStrongWeak", Make<CTAProductStrongWeak>()},
      {"CTAProductSymbolPrice", Make<CTAProductSymbolPrice>()},
      {"CTAProductFinIndex", Make<CTAProductFinIndex>()},
      {"CTAProductInternationalCommodities", Make<CTAProductInternationalCommodities>()},
      {"CTAProductInternationalFutures", Make<CTAProductInternationalFutures>()},
      {"CTAProductForeignPercent", Make<CTAProductForeignPercent>()},
      {"CTAProductFundPercent", Make<CTAProductFundPercent>()},
      {"CTAProductDealerPercent", Make<CTAProductDealerPercent>()},
      {"CTAProductBuySellUse", Make<CTAProductBuySellUse>()},
      {"CTAProductBuySellCount", Make<CTAProductBuySellCount>()},
      {"CTAProductRawMaterial", Make<CTAProductRawMaterial>()},
      {"CTAControllerBidAsk", Make<CTAControllerBidAsk>()},
      {"CTADistriIndex", Make<CTADistriIndex>()},
      {"CTAMassOrder", Make<CTAMassOrder>()},
      {"CTARealOrder", Make<CTARealOrder>()},
      {"CTAMajorOrder", Make<CTAMajorOrder>()},
      {"CTABuyOrder3", Make<CTABuyOrder3>()},
      {"CTASellOrder3", Make<CTASellOrder3>()},
      {"CTAProductBidAskDiff", Make<CTAProductBidAskDiff>()},
      {"CTADataProduct_OI", Make<CTADataProduct_OI>()},
      {"CTADataProduct_BaseDif", Make<CTADataProduct_BaseDif>()},
      {"CTADataProduct_InValue", Make<CTADataProduct_InValue>()},
      {"CTADataProduct_PriceDif", Make<CTADataProduct_PriceDif>()},
      {"CTADataOption_TimeValue", Make<CTADataOption_TimeValue>()},
      {"CTADataOption_Volatility", Make<CTADataOption_Volatility>()},
      {"CTADataOption_Delta", Make<CTADataOption_Delta>()},
      {"CTADataOption_Gamma", Make<CTADataOption_Gamma>()},
      {"CTADataOption_Theta", Make<CTADataOption_Theta>()},
      {"CTADataOption_Vega", Make<CTADataOption_Vega>()},
      {"CTADataOption_RHO", Make<CTADataOption_RHO>()},
      {"CTADataOption_TheoryPrice", Make<CTADataOption_TheoryPrice>()},
      {"CTADataOption_Contract", Make<CTADataOption_Contract>()},
      {"CTADataOption_VolImply", Make<CTADataOption_VolImply>()},
      {"CTADataOption_Imply", Make<CTADataOption_Imply>()},
      {"CTADataOption_VolPC", Make<CTADataOption_VolPC>()},
      {"CTADataOption_OIPC", Make<CTADataOption_OIPC>()},
      {"CTADataOption_TadeOIPos", Make<CTADataOption_TadeOIPos>()},
      {"CTADataOption_Big3CorSize", Make<CTADataOption_Big3CorSize>()},
      {"CTADataOption_Big3CorOI", Make<CTADataOption_Big3CorOI>()},
      {"CTADataOption_VIX", Make<CTADataOption_VIX>()},
      {"CTADataOption_ForeignSize", Make<CTADataOption_ForeignSize>()},
      {"CTADataOption_FundSize", Make<CTADataOption_FundSize>()},
      {"CTADataOption_DealerSize", Make<CTADataOption_DealerSize>()},
      {"CTADataOption_ForeignOI", Make<CTADataOption_ForeignOI>()},
      {"CTADataOption_FundOI", Make<CTADataOption_FundOI>()},
      {"CTADataOption_DealerOI", Make<CTADataOption_DealerOI>()},
      {"CTADataOption_TadeOIBase", Make<CTADataOption_TadeOIBase>()},
      {"CTADataOption_TadeValue", Make<CTADataOption_TadeValue>()},
      {"CTADataProduct_Declare", Make<CTADataProduct_Declare>()},
      {"CTADataProduct_GDP", Make<CTADataProduct_GDP>()},
      {"CTADataProduct_UpDown", Make<CTADataProduct_UpDown>()},
      {"CTADataProduct_UpDownFall", Make<CTADataProduct_UpDownFall>()},
      {"CTADataProduct_ADR", Make<CTADataProduct_ADR>()},
      {"CTADataProduct_OBOS", Make<CTADataProduct_OBOS>()},
      {"CTADataProduct_UpDownLimit", Make<CTADataProduct_UpDownLimit>()},
      {"CTADataProduct_PersonBuy", Make<CTADataProduct_PersonBuy>()},
      {"CTADataProduct_PersonSell", Make<CTADataProduct_PersonSell>()},
      {"CTADataProduct_ABI", Make<CTADataProduct_ABI>()},
      {"CTADataProduct_ADL", Make<CTADataProduct_ADL>()},
      {"CTADataProduct_ARMS", Make<CTADataProduct_ARMS>()},
      {"CTADataProduct_BBRatio", Make<CTADataProduct_BBRatio>()},
      {"CTADataProduct_OTI", Make<CTADataProduct_OTI>()},
      {"CTADataProduct_STIX", Make<CTADataProduct_STIX>()},
      {"CTADataVol_Vol", Make<CTADataVol_Vol>()},
      {"CTADataVol_OBV", Make<CTADataVol_OBV>()},
      {"CTADataVol_VAO", Make<CTADataVol_VAO>()},
      {"CTADataVol_VA", Make<CTADataVol_VA>()},
      {"CTADataVol_VR", Make<CTADataVol_VR>()},
      {"CTADataVol_TAPI", Make<CTADataVol_TAPI>()},
      {"CTADataVol_Price", Make<CTADataVol_Price>()},
      {"CTADataVol_CVI", Make<CTADataVol_CVI>()},
      {"CTADataVol_CV", Make<CTADataVol_CV>()},
      {"CTADataVol_EMV", Make<CTADataVol_EMV>()},
      {"CTADataVol_MFI", Make<CTADataVol_MFI>()},
      {"CTADataVol_NVI", Make<CTADataVol_NVI>()},
      {"CTADataVol_PVI", Make<CTADataVol_PVI>()},
      {"CTADataVol_PVT", Make<CTADataVol_PVT>()},
      {"CTADataVol_VVA", Make<CTADataVol_VVA>()},
      {"CTADataVol_VRC", Make<CTADataVol_VRC>()},
      {"CTADataVol_PVC", Make<CTADataVol_PVC>()},
      {"CTADataDPO", Make<CTADataDPO>()},
      {"CTADataMI", Make<CTADataMI>()},
      {"CTADataMO", Make<CTADataMO>()},
      {"CTADataRC", Make<CTADataRC>()},
      {"CTADataTRIX", Make<CTADataTRIX>()},
      {"CTADataVHF", Make<CTADataVHF>()},
      {"CTADataWAD", Make<CTADataWAD>()},
      {"CTADataMAM", Make<CTADataMAM>()},
      {"CTADataAR", Make<CTADataAR>()},
      {"CTADataBR", Make<CTADataBR>()},
      {"CTADataADO", Make<CTADataADO>()},
      {"CTADataADI", Make<CTADataADI>()},
      {"CTADataBandB", Make<CTADataBandB>()},
      {"CTADataTWR", Make<CTADataTWR>()},
      {"CTADataTLB", Make<CTADataTLB>()},
      {"CTADataBias", Make<CTADataBias>()},
      {"CTADataMAOsc", Make<CTADataMAOsc>()},
      {"CTADataMTM", Make<CTADataMTM>()},
      {"CTADataACC", Make<CTADataACC>()},
      {"CTADataPsy", Make<CTADataPsy>()},
      {"CTADataWil", Make<CTADataWil>()},
      {"CTADataCCI", Make<CTADataCCI>()},
      {"CTADataDMIOsc", Make<CTADataDMIOsc>()},
      {"CTADataATR", Make<CTADataATR>()},
      {"CTADataHLO", Make<CTADataHLO>()},
  };
  // The map lives until the program ends and is const, so references and iterators into it stay
  // valid for the callers.
  return makers;
}

}  // namespace

// A caller must test the result before using it, and cannot tell from it which lookup missed. When
// the catalog names "CTADataRSI" for the id, the entry of that key is found and a CTADataRSI is
// constructed from the argument and the owner.
TACalculatorPtr CreateCalculator(const CTAIndexArgument& argument, ITAOwner* owner) {
  // Only the id selects the class; the symbol type, parameters, text and flags just travel on to
  // the constructor.
  const TAIndicatorInfo info = GetIndicatorInfo(argument.m_id);
  // Has to come before the lookup: the map's key is a std::string, and making one from a null
  // pointer is undefined behaviour.
  if (!info.className) return nullptr;
  const auto& makers = Makers();
  const auto it = makers.find(info.className);
  // The catalog may name a class that has no entry in the table; the end iterator must not be
  // dereferenced below.
  if (it == makers.end()) return nullptr;
  return it->second(argument, owner);
}

TACalculatorPtr CreateIndicator(int id, int symbolType, int p1, int p2, int p3, int p4, const std::string& text,
                                const std::vector<int>& lineFlags, ITAOwner* owner) {
  // All four parameters go in, in order and unused ones too: 12, 26, 9, 0 gives m_params of
  // exactly those four entries. The flags are copied as they are, neither padded to four nor
  // reduced to 0 and 1. The label-show value is not an input here and keeps its default 0.
  const CTAIndexArgument argument(id, symbolType, text, {p1, p2, p3, p4},
                                  std::vector<int32_t>(lineFlags.begin(), lineFlags.end()));
  // The argument is a local that ends with this function, so a calculator has to keep a copy of
  // it, not the reference its constructor receives.
  return CreateCalculator(argument, owner);
}

// Passes the catalog's value through without looking at the class name, unlike GetTADataKind.
int GetTADataType(int id) { return GetIndicatorSeriesKind(id); }

int GetTADataKind(int id) {
  // The zero case needs its own branch, since adding one to a value count of 0 would give 1
  // instead of 0. A series with three values per record gives 3 + 1 = 4.
  const TAIndicatorInfo info = GetIndicatorInfo(id);
  // A record holds the date and then its values: the kind counts one more than the values.
  return info.seriesKind == 0 || info.className == nullptr ? 0 : info.seriesValues + 1;
}

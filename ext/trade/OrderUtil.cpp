#include "ext/trade/OrderUtil.h"

#include <cmath>
#include <limits>

#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeBarConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// Far below a price step at any scale the trade library uses, far above the error of one multiplication.
constexpr double kOrderRoundingSlack = 1e-7;

}  // namespace

long COrderUtil::Double2Long(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value >= 0 ? std::floor(value + 0.5 + kOrderRoundingSlack)
                                    : std::ceil(value - 0.5 - kOrderRoundingSlack);
  constexpr double kHigh = static_cast<double>(std::numeric_limits<long>::max());
  constexpr double kLow = static_cast<double>(std::numeric_limits<long>::min());
  if (rounded >= kHigh) return std::numeric_limits<long>::max();
  if (rounded <= kLow) return std::numeric_limits<long>::min();
  return static_cast<long>(rounded);
}

bool COrderUtil::FutureMID2TwoID(const std::string& id, std::string* leg1, std::string* leg2) {
  leg1->clear();
  leg2->clear();
  const std::size_t dot = id.find('.');
  if (dot == std::string::npos) return false;
  const std::string codes = id.substr(0, dot);
  const std::string market = id.substr(dot);
  const std::size_t slash = codes.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 >= codes.size() ||
      codes.find('/', slash + 1) != std::string::npos) {
    return false;
  }
  *leg1 = codes.substr(0, slash) + market;
  *leg2 = codes.substr(slash + 1) + market;
  return true;
}

bool COrderUtil::MakeFutureMProdID(const std::string& leg1, const std::string& leg2, std::string* out) {
  out->clear();
  const std::size_t dot1 = leg1.find('.');
  const std::size_t dot2 = leg2.find('.');
  if (dot1 == std::string::npos || dot2 == std::string::npos || dot1 == 0 || dot2 == 0 ||
      leg1.substr(dot1) != leg2.substr(dot2) || leg1.find('/') != std::string::npos ||
      leg2.find('/') != std::string::npos) {
    return false;
  }
  *out = leg1.substr(0, dot1) + "/" + leg2.substr(0, dot2) + leg1.substr(dot1);
  return true;
}

char COrderUtil::GetTradeSetBS(int dealType, char clicked) {
  if (clicked != kOrderSideBuy && clicked != kOrderSideSell) return kOrderSideNone;
  const CDealMgr* deal = DealMgr();
  const int group = CTradePriceSetting::ConfirmGroupOf(dealType);
  if (deal == nullptr || group < 0) return clicked;
  switch (deal->GetTradeSetting()->clickSide[group]) {
    case CTradePriceSetting::kClickSideOpposite: return clicked == kOrderSideBuy ? kOrderSideSell : kOrderSideBuy;
    case CTradePriceSetting::kClickSideNone: return kOrderSideNone;
    default: return clicked;
  }
}

int COrderUtil::GetVolUnit(int dealType, int tradeType, const std::string& symbol) {
  const bool listed = dealType == kDealTypeStock || dealType == kDealTypeEmerging || dealType == kDealTypeHongKong;
  if (!listed || tradeType == kOrderTradeOdd) return 1;
  const int lot = QuoteLotSize(symbol);
  return lot > 0 ? lot : kStockLotDefault;
}

std::string COrderUtil::OrderCheckErrorString(int result, const std::string& symbol, int /*reserved*/) {
  switch (result) {
    case kOrderCheckBadVolume: return LoadString(IDS_ORDER_BAD_VOLUME);
    case kOrderCheckNoSymbol: return kOrderCheckTextNoSymbol;
    case kOrderCheckNoQuote:
      return symbol.empty() ? std::string(kOrderCheckTextNoQuoteAny) : StrFormat(kOrderCheckTextNoQuote, symbol.c_str());
    case kOrderCheckNoSide: return kOrderCheckTextNoSide;
    case kOrderCheckNoQuantity: return kOrderCheckTextNoQuantity;
    case kOrderCheckNoPrice: return kOrderCheckTextNoPrice;
    case kOrderCheckAboveLimit: return kOrderCheckTextAboveLimit;
    case kOrderCheckBelowLimit: return kOrderCheckTextBelowLimit;
    case kOrderCheckNoAccount: return kOrderCheckTextNoAccount;
    case kOrderCheckNoLeg2: return kOrderCheckTextNoLeg2;
    default: return StrFormat(kOrderCheckTextOther, result);
  }
}

bool COrderUtil::TradedComboLegs(const std::string& id, std::string* leg1, std::string* leg2) {
  if (FutureMID2TwoID(id, leg1, leg2) && !HQGetTradeID(*leg1).empty() && !HQGetTradeID(*leg2).empty()) return true;
  leg1->clear();
  leg2->clear();
  return false;
}

bool COrderUtil::TradedLegs(const std::string& id, std::string* leg1, std::string* leg2) {
  if (!HQGetTradeID(id).empty()) {
    *leg1 = id;
    leg2->clear();
    return true;
  }
  return TradedComboLegs(id, leg1, leg2);
}

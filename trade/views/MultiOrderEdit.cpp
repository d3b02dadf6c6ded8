/*
 * Turns what a user picks or types in a row's cells into values of that row's order, and answers
 * what those cells may offer. A change of trade type, price kind or order type also resets the
 * fields that depend on it, so that the order stays consistent. Typed text is parsed into an out
 * parameter, which is written only when there is a value to take. Units and fitting prices come
 * from the trade library and keys from the caller; nothing is kept here between calls.
 */
#include "trade/views/MultiOrderEdit.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/KvtPricePicker2.h"
#include "ext/ui/KvtVolPicker.h"
#include "platform/core/TextTrim.h"
#include "trade/accounts/OIOffsetOrder.h"
#include "trade/views/MultiOrderConstants.h"

namespace {

constexpr int kSharesPerLot = 1000;
// The most lots an odd-share quantity turns into.
constexpr int kMaxLotsFromOdd = 499;
// The most shares a row's quantity holds: what an order's quantity field can count.
constexpr long long kMaxListQuantity = 2147483647LL;

}  // namespace

void ChangeListTradeType(COrder* order, int tradeType, CStockKey* key) {
  // An unchanged type must stop here: choosing odd-share again would otherwise multiply the
  // quantity a second time.
  if (order == nullptr || order->tradeType == tradeType) return;
  const int old = order->tradeType;
  // A Taiwan stock's lot is a thousand shares; an emerging stock's is the trading unit the trade library knows
  // of its symbol (the symbol's key's when it has one).
  const bool emerging = order->dealType == kDealTypeEmerging;
  if (old == kOrderTradeOdd) {
    // The cap comes before the multiplication, as it counts lots: 600 odd shares become 499, then
    // 499000 shares at 1000 a lot.
    if (order->quantity > kMaxLotsFromOdd) order->quantity = kMaxLotsFromOdd;
    order->quantity *= emerging ? COrderUtil::GetVolUnit(order->dealType, tradeType, order->symbolId) : kSharesPerLot;
  } else if (tradeType == kOrderTradeOdd) {
    // The number of lots becomes the number of shares, so 3000 turns into 3. The division drops a
    // remainder (2500 gives 2), and less than one lot gives 0, which CheckListOrderForSend
    // refuses.
    order->quantity /= emerging ? order->GetVolUnit(key) : kSharesPerLot;
  }
  order->tradeType = tradeType;
  if (tradeType == kOrderTradeOdd) order->orderType = 0;
  const bool priceEnabled = tradeType != kOrderTradeFixed;
  if (!priceEnabled) order->priceKind = kOrderPriceLimit;
  // The fixed-price session was just put on the limit kind, so the kind alone would not catch it;
  // without the second test it would get a fitting price.
  if (order->priceKind != kOrderPriceLimit || !priceEnabled) {
    order->price = 0;
  } else if (key != nullptr) {
    order->price = COrderUtil::GetFitPrice(key, order->side);
  }
}

int ListQuantityUnit(const COrder& order) {
  if (order.tradeType == kOrderTradeOdd || order.dealType == kDealTypeHongKong) return 1;
  return COrderUtil::GetVolUnit(order.dealType, order.tradeType, order.symbolId);
}

int ReadListQuantity(const COrder& order, const std::string& text, int* quantity) {
  const std::string typed = TrimWhitespace(text);
  if (typed.empty()) return kOrderCheckNoQuantity;
  // Letting only digits through refuses signs, points and inner spaces, so strtoll below needs no
  // end pointer to find leftover text.
  for (char c : typed)
    if (c < '0' || c > '9') return kOrderCheckNotWholeVolume;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would make
  // a good number look too large.
  errno = 0;
  const long long value = std::strtoll(typed.c_str(), nullptr, 10);
  if (value == 0) return kOrderCheckNoQuantity;
  const long long shares = value * ListQuantityUnit(order);
  // With a unit of 1000, 2147483 is the largest number accepted; 2147484 would give 2147484000,
  // more than the quantity field holds.
  if (errno != 0 || shares > kMaxListQuantity) return kOrderCheckBadVolume;
  *quantity = static_cast<int>(shares);
  return kOrderValid;
}

int CapListQuantity(const COrder& order, const std::string& text, int maxVolume, int* quantity) {
  if (maxVolume <= 0) return kOrderValid;
  const std::string typed = TrimWhitespace(text);
  char* end = nullptr;
  const double value = std::strtod(typed.c_str(), &end);
  if (typed.empty() || end == nullptr || *end != '\0' || !std::isfinite(value)) return kOrderValid;
  // Only the whole part counts: with a maximum of 499000 and a unit of 1000, "499.9" is within the
  // limit and is left for ReadListQuantity to refuse, while "500" is capped to 499000. Working in
  // double keeps a very long number from overflowing an int.
  const double whole = std::trunc(value);
  const int unit = ListQuantityUnit(order);
  if (whole >= 0 && whole * unit <= maxVolume) return kOrderValid;
  *quantity = maxVolume;
  return kOrderCheckAboveMaxVolume;
}

bool ReadListPrice(const std::string& text, double* price) {
  const std::string typed = TrimWhitespace(text);
  // For an empty text strtod stops at the terminator and returns 0, which the tests below would
  // accept as a price of 0.
  if (typed.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(typed.c_str(), &end);
  // The end test refuses trailing text such as "12a"; the finite test refuses "inf" and "nan",
  // which strtod reads as numbers.
  if (end == nullptr || *end != '\0' || !std::isfinite(value) || value < 0) return false;
  *price = value;
  return true;
}

bool ListPriceEditable(const COrder& order) {
  if (order.dealType == kDealTypeHongKong && order.orderType == kHKOrderTypeAuction) return false;
  return order.dealType != kDealTypeOptionPair && order.tradeType != kOrderTradeFixed;
}

void ChangeListHKOrderType(COrder* order, int orderType) {
  if (order == nullptr) return;
  // The new type is stored first because ListPriceEditable reads it from the order.
  order->orderType = orderType;
  order->price = ListPriceEditable(*order) ? order->currentPrice : 0;
}

void SetListMarketPrice(COrder* order, bool market, const ListKeyOf& keyOf, bool fitCondition) {
  if (order == nullptr) return;
  if (market) {
    order->priceKind = kOrderPriceMarket;
    order->price = 0;
  } else {
    order->priceKind = kOrderPriceLimit;
    double price = 0;
    // When no price is found, a row coming back from market keeps the 0 set there, and a futures
    // row is then stopped by ListOrderLacksPrice until a price is entered.
    if (ListLimitPrice(*order, keyOf, &price)) order->price = price;
  }
  // This runs last because the condition is fitted to the price kind set above.
  if (fitCondition) FitListCondition(order);
}

bool ListLimitPrice(const COrder& order, const ListKeyOf& keyOf, double* price) {
  // Calling an empty std::function throws, so a missing lookup counts as a missing key.
  if (!keyOf) return false;
  if (order.tradeType == kOrderTradeTwoLeg) {
    CStockKey* leg1 = keyOf(order.symbolId);
    CStockKey* leg2 = order.symbolId2.empty() ? nullptr : keyOf(order.symbolId2);
    if (leg1 == nullptr || leg2 == nullptr) return false;
    *price = ListTwoLegPrice(order, leg1, leg2);
    return true;
  }
  std::string symbol = order.symbolId;
  // A spread is quoted as one product, so its two leg ids are joined into one id and a single key
  // is looked up, unlike the two-leg case above, which needs both legs' keys.
  if (order.tradeType == kOrderTradeSpread && !COrderUtil::MakeFutureMProdID(order.symbolId, order.symbolId2, &symbol))
    return false;
  CStockKey* key = keyOf(symbol);
  if (key == nullptr) return false;
  *price = COrderUtil::GetFitPrice(key, order.side);
  return true;
}

double ListTwoLegPrice(const COrder& order, CStockKey* leg1, CStockKey* leg2) {
  if (order.dealType == kDealTypeOptionPair) return AlignedSpreadPrice(leg1, leg2, order.side, order.side2);
  if (order.dealType == kDealTypeFuturesCombo) return PriceDifference(leg1, leg2, order.side, order.side2);
  return 0;
}

int ListTradeTypeOf(const COrder& order) {
  // A two-leg type already on the order wins over the one its deal type would give.
  if (IsTwoLegTradeType(order.tradeType)) return order.tradeType;
  if (order.dealType == kDealTypeOptionPair) return kOrderTradeTwoLeg;
  if (order.dealType == kDealTypeFuturesCombo) return kOrderTradeSpread;
  return order.tradeType;
}

void FitListCondition(COrder* order) {
  // FOK is left alone at either price kind, and price kinds other than market and limit change
  // nothing.
  if (order == nullptr || order->tradeType == kOrderTradeTwoLeg) return;
  if (order->priceKind == kOrderPriceMarket && order->condition == kOrderConditionROD)
    order->condition = kOrderConditionIOC;
  else if (order->priceKind == kOrderPriceLimit && order->condition == kOrderConditionIOC)
    order->condition = kOrderConditionROD;
}

void FitBrokerFutOptCondition(COrder* order, const TradeBarSetting* setting) {
  if (order == nullptr || order->tradeType == kOrderTradeTwoLeg) return;
  if (order->priceKind == kOrderPriceMarket) {
    // A blank condition is also filled with IOC here, which FitListCondition does not do.
    if (order->condition == kOrderConditionROD || order->condition == ' ') order->condition = kOrderConditionIOC;
    return;
  }
  if (order->priceKind != kOrderPriceLimit || setting == nullptr) return;
  if (order->condition == kOrderConditionIOC && setting->values[TradeBarSetting::kLimitWithoutIOCValue] != 0)
    order->condition = kOrderConditionROD;
  else if (order->condition == kOrderConditionFOK && setting->values[TradeBarSetting::kLimitWithoutFOKValue] != 0)
    order->condition = kOrderConditionROD;
}

std::vector<int> ListOrderTypes(int creditType) {
  if (creditType == 0) return {kOrderTypeCash};
  return {kOrderTypeCash, kOrderTypeMarginBuy, kOrderTypeShortSell};
}

std::vector<int> BrokerOrderTypes(ITSConfig* config) {
  if (config == nullptr) return {};
  // The account's credit type plays no part here, unlike in ListOrderTypes.
  if (CDealMgr::GetCreditSetting(config) == CDealMgr::kCreditSettingAllTypes)
    return {kOrderTypeCash, kOrderTypeMarginBuy, kOrderTypeShortSell, kOrderTypeCashDayTrade, kOrderTypeCreditDayTrade};
  return {kOrderTypeCash, kOrderTypeMarginSecond, kOrderTypeShortSecond};
}

std::string OrderTypeCaption(int orderType) {
  switch (orderType) {
    case kOrderTypeCashDayTrade: return LoadString(IDS_SAFE_NAME_CASH_DAYTRADE);
    case kOrderTypeCreditDayTrade: return LoadString(IDS_SAFE_NAME_CREDIT_DAYTRADE);
    case kOrderTypeMarginSecond: return LoadString(IDS_ORDER_TYPE_MARGIN_PURCHASE);
    case kOrderTypeShortSecond: return LoadString(IDS_ORDER_TYPE_SHORT_SALE);
    default: return CTradeFormatUtil::GetTT3(orderType);
  }
}

bool BrokerOffsetIsCheck(const COrder& order) {
  if (order.dealType != kDealTypeFutures) return false;
  CDealMgr* deal = DealMgr();
  TradeDefaultSetting setting;
  // Without a deal manager or stored settings the answer is false, and the row falls back to the
  // list of open/close values.
  return deal != nullptr && deal->GetTradeDefaultSetting(order.tsid, &setting) &&
         setting.values[TradeDefaultSetting::kFuturesDayTradeCheckValue] != 0;
}

int VolPickerTypeOf(const COrder& order) {
  switch (order.dealType) {
    case kDealTypeFutures:
    case kDealTypeFuturesCombo: return CKvtVolPicker::kTypeFutures;
    case kDealTypeOption:
    case kDealTypeOptionPair: return CKvtVolPicker::kTypeOptions;
    case kDealTypeHongKong: return CKvtVolPicker::kTypeHongKong;
    case kDealTypeEmerging: return CKvtVolPicker::kTypeEmerging;
    // Stocks land here, and the fixed-price session counts in whole lots like the regular one;
    // only odd-share differs.
    default: return order.tradeType == kOrderTradeOdd ? CKvtVolPicker::kTypeStockOdd : CKvtVolPicker::kTypeStockLots;
  }
}

int PricePickerTypeOf(const COrder& order) {
  switch (order.dealType) {
    case kDealTypeFutures:
    case kDealTypeFuturesCombo: return CKvtPricePicker2::kTypeFutures;
    case kDealTypeOption: return CKvtPricePicker2::kTypeOptions;
    // Callers must test for -1 before opening a picker, although VolPickerTypeOf does give this
    // deal type a quantity list.
    case kDealTypeOptionPair: return -1;
    case kDealTypeHongKong: return CKvtPricePicker2::kTypeHongKong;
    case kDealTypeEmerging: return CKvtPricePicker2::kTypeEmerging;
    default: return order.tradeType == kOrderTradeOdd ? CKvtPricePicker2::kTypeStockOdd : CKvtPricePicker2::kTypeStockLots;
  }
}

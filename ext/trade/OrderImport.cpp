// COrder's imports of the proxy's records and what the reports ask of an imported order.

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeRecords.h"

namespace {

// Rises with every import, for every order of the program.
std::atomic<std::int64_t> g_recImportStamp{0};

std::int64_t RecNextStamp() { return ++g_recImportStamp; }

template <std::size_t N>
std::string RecText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

template <std::size_t N>
int RecNumber(const char (&field)[N]) {
  return std::atoi(RecText(field).c_str());
}

template <std::size_t N>
double RecPrice(const char (&field)[N]) {
  return std::atof(RecText(field).c_str());
}

// The decimals the broker wrote a price with; keep is what stands when it wrote none.
int RecDecimals(const std::string& price, int keep) {
  if (price.empty()) return keep;
  const std::size_t point = price.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(price.size() - point - 1);
}

// The broker's price types as the library's (letters or the library's own numbers).
int RecPriceKind(const std::string& type) {
  if (type.empty()) return kOrderPriceLimit;
  switch (type[0]) {
    case 'M': case '4': return kOrderPriceMarket;
    case 'U': case '1': return kOrderPriceLimitUp;
    case 'D': case '2': return kOrderPriceLimitDown;
    case 'P': case '3': return kOrderPriceReference;
    default: return kOrderPriceLimit;
  }
}

bool RecIsSide(char side) { return side == kOrderSideBuy || side == kOrderSideSell; }

// The broker's states: up to 30 the order works (30 filled), 50 and on to 89 it was cancelled, 90 and up it
// failed.
constexpr int kRecBrokerFilled = 30;
constexpr int kRecBrokerCancelled = 50;
constexpr int kRecBrokerFailed = 90;

int RecLibraryStatus(int brokerState, int failed, int quantity, int matched) {
  if (failed != 0 || brokerState >= kRecBrokerFailed) return kOrderStatusFailed;
  if (quantity > 0 && matched >= quantity) return kOrderStatusFilled;
  if (brokerState >= kRecBrokerCancelled) return kOrderStatusCancelled;
  if (brokerState == kRecBrokerFilled) return kOrderStatusFilled;
  return kOrderStatusWorking;
}

// What names a securities order or fill: account, numbers, date, trade and order type, side, condition and
// symbol.
template <class Record>
void RecImportIdentity(COrder& o, const Record& r) {
  o.account = RecText(r.account);
  o.orderNo = RecText(r.orderNo);
  o.oid = RecText(r.oid);
  o.tdate = RecNumber(r.tdate);
  o.tradeType = r.tradeType;
  o.orderType = r.orderType;
  if (RecIsSide(r.side)) o.side = r.side;
  if (r.condition != '\0') o.condition = r.condition;
  o.symbolId = COrderUtil::ConvertSymbol(RecText(r.symbol), o.dealType);
}

// What an order record of any market says of the order's booking: its price, state, times and texts.
template <class Record>
void RecImportBooking(COrder& o, const Record& r) {
  o.priceKind = RecPriceKind(RecText(r.priceType));
  o.price = RecPrice(r.price);
  o.decimals = RecDecimals(RecText(r.price), o.decimals);
  o.avgPrice = RecPrice(r.avgPrice);
  o.brokerState = r.state;
  o.actions = r.actions;
  o.sourceCode = RecText(r.source);
  o.time = COrderUtil::ConvertTime(RecNumber(r.createDate), RecText(r.createTime));
  o.reportTime = COrderUtil::ConvertTime(RecNumber(r.updateDate), RecText(r.updateTime));
  const std::string codeMsg = RecText(r.codeMsg);
  o.message = codeMsg.empty() ? RecText(r.stateMsg) : codeMsg;
  o.stateText = RecText(r.stateMsg);
  // A code of zeros is the broker's success: the order has no error then.
  const std::string code = RecText(r.code);
  const bool error = code.find_first_not_of('0') != std::string::npos;
  o.errorCode = error ? code : std::string();
  o.errorMessage = error ? codeMsg : std::string();
  // An order the broker failed was never taken: the reports show its state as a link to its error.
  if (r.failed != 0 || r.state >= kRecBrokerFailed) o.flag &= ~kOrderFlagAccepted;
  else o.flag |= kOrderFlagAccepted;
  if (r.preOrder != 0) o.flag |= kOrderFlagPreOrder;
  else o.flag &= ~kOrderFlagPreOrder;
}

// The order fields a securities (or Hong Kong) order record carries; unit multiplies its quantities.
void ImportOrderFields(COrder& o, const HVP_QUERYORDER_RECORD& r) {
  RecImportIdentity(o, r);
  RecImportBooking(o, r);
}

void RecSetQuantities(COrder& o, const HVP_QUERYORDER_RECORD& r, int unit) {
  o.quantity = r.quantity * unit;
  o.filled = r.matched * unit;
  o.cancelled = r.cancelled * unit;
  o.remaining = o.quantity > o.filled + o.cancelled ? o.quantity - o.filled - o.cancelled : 0;
  o.status = RecLibraryStatus(r.state, r.failed, r.quantity, r.matched);
}

void ImportFillFields(COrder& o, const HVP_QUERYMATCH_RECORD& r, int unit) {
  RecImportIdentity(o, r);
  o.omid = RecText(r.omid);
  o.symbolName = RecText(r.symbolName);
  o.price = o.matchPrice = RecPrice(r.price);
  o.decimals = RecDecimals(RecText(r.price), o.decimals);
  o.quantity = o.filled = r.quantity * unit;
  o.remaining = 0;
  o.status = kOrderStatusFilled;
  o.flag |= kOrderFlagAccepted;
  o.sourceCode = RecText(r.source);
  o.time = o.fillTime = COrderUtil::ConvertTime(RecNumber(r.matchDate), RecText(r.matchTime));
}

// The unit of the securities record's quantities: lots of the whole-unit trade types.
int RecUnit(const COrder& o) { return o.GetVolUnit(); }

int RecFuturesDealType(int productType, bool twoLeg) {
  // The broker's product types: 0 futures, anything else options.
  if (productType == 0) return twoLeg ? kDealTypeFuturesCombo : kDealTypeFutures;
  return twoLeg ? kDealTypeOptionPair : kDealTypeOption;
}


// The fields a futures or options order and fill share; whether the record is of a two-leg order.
template <class Record>
bool RecImportFuturesFields(COrder& o, const Record& r) {
  const bool twoLeg = !RecText(r.symbol2).empty();
  o.dealType = RecFuturesDealType(r.productType, twoLeg);
  o.account = RecText(r.account);
  o.orderNo = RecText(r.orderNo);
  o.oid = RecText(r.oid);
  o.tdate = RecNumber(r.tdate);
  o.tradeType = r.productType;
  o.openClose = r.offset;
  o.symbolId = COrderUtil::ConvertSymbol(RecText(r.symbol), o.dealType);
  o.symbolName = RecText(r.symbolName);
  o.symbolId2 = twoLeg ? COrderUtil::ConvertSymbol(RecText(r.symbol2), o.dealType) : std::string();
  o.symbolName2 = RecText(r.symbolName2);
  if (RecIsSide(r.side)) o.side = r.side;
  o.side2 = RecIsSide(r.side2) ? r.side2 : kOrderSideNone;
  if (r.condition != '\0') o.condition = r.condition;
  return twoLeg;
}

}  // namespace

int COrder::ImportQueryResData(const HVP_QUERYORDER_RECORD& record) {
  if (RecText(record.orderNo).empty() && RecText(record.symbol).empty()) return 0;
  if (dealType != kDealTypeEmerging) dealType = kDealTypeStock;
  ImportOrderFields(*this, record);
  RecSetQuantities(*this, record, RecUnit(*this));
  orderStamp = RecNextStamp();
  return 1;
}

int COrder::ImportMatchResData(const HVP_QUERYMATCH_RECORD& record) {
  if (RecText(record.orderNo).empty() && RecText(record.symbol).empty()) return 0;
  if (dealType != kDealTypeEmerging) dealType = kDealTypeStock;
  tradeType = record.tradeType;
  symbolId = COrderUtil::ConvertSymbol(RecText(record.symbol), dealType);
  ImportFillFields(*this, record, RecUnit(*this));
  matchStamp = RecNextStamp();
  return 1;
}

int COrder::ImportHKQueryResData(const HVP_QUERYORDER_RECORD_HK& record) {
  if (RecText(record.order.orderNo).empty() && RecText(record.order.symbol).empty()) return 0;
  dealType = kDealTypeHongKong;
  ImportOrderFields(*this, record.order);
  // The overseas answers count shares.
  RecSetQuantities(*this, record.order, 1);
  currency = RecText(record.currency);
  orderStamp = RecNextStamp();
  return 1;
}

int COrder::ImportHKMatchResData(const HVP_QUERYMATCH_RECORD_HK& record) {
  if (RecText(record.match.orderNo).empty() && RecText(record.match.symbol).empty()) return 0;
  dealType = kDealTypeHongKong;
  ImportFillFields(*this, record.match, 1);
  currency = RecText(record.currency);
  matchStamp = RecNextStamp();
  return 1;
}

int COrder::ImportQueryFutOptData(const HVP_TFX_QUERYORDER_RECORD& r) {
  if (RecText(r.orderNo).empty() && RecText(r.symbol).empty()) return 0;
  const bool twoLeg = RecImportFuturesFields(*this, r);
  RecImportBooking(*this, r);
  quantity = r.quantity;
  filled = r.matched;
  cancelled = r.cancelled;
  remaining = quantity > filled + cancelled ? quantity - filled - cancelled : 0;
  remaining2 = twoLeg ? remaining : 0;
  status = RecLibraryStatus(r.state, r.failed, r.quantity, r.matched);
  orderStamp = RecNextStamp();
  return 1;
}

int COrder::ImportFutOptQueryMatchData(const HVP_TFX_QUERYMATCH_RECORD& r) {
  if (RecText(r.orderNo).empty() && RecText(r.symbol).empty()) return 0;
  RecImportFuturesFields(*this, r);
  omid = RecText(r.omid);
  price = matchPrice = RecPrice(r.price);
  decimals = RecDecimals(RecText(r.price), decimals);
  price2 = matchPrice2 = RecPrice(r.price2);
  quantity = filled = r.quantity;
  filled2 = r.quantity2;
  remaining = remaining2 = 0;
  status = kOrderStatusFilled;
  flag |= kOrderFlagAccepted;
  sourceCode = RecText(r.source);
  currency = RecText(r.currency);
  time = fillTime = COrderUtil::ConvertTime(RecNumber(r.matchDate), RecText(r.matchTime));
  matchStamp = RecNextStamp();
  return 1;
}

int COrder::ImportFutOptQueryOIData(const HVP_TFX_QUERYOI_RECORD& r) {
  if (RecText(r.symbol).empty()) return 0;
  const bool twoLeg = !RecText(r.symbol2).empty();
  dealType = RecFuturesDealType(r.productType, twoLeg);
  if (account.empty()) account = RecText(r.account);
  tradeType = r.tradeType;
  openClose = r.offset;
  symbolId = COrderUtil::ConvertSymbol(RecText(r.symbol), dealType);
  symbolName = RecText(r.symbolName);
  symbolId2 = twoLeg ? COrderUtil::ConvertSymbol(RecText(r.symbol2), dealType) : std::string();
  symbolName2 = RecText(r.symbolName2);
  side = RecIsSide(r.side) ? r.side : kOrderSideNone;
  side2 = RecIsSide(r.side2) ? r.side2 : kOrderSideNone;
  quantity = r.quantity;
  // An offsetting order starts at the position's own price until a quote gives a better one.
  price = avgPrice = RecPrice(r.avgPrice);
  decimals = RecDecimals(RecText(r.avgPrice), decimals);
  currency = RecText(r.currency);
  position.date = COrderUtil::ConvertTime(RecNumber(r.date), "000000");
  time = position.date;
  position.quantity2 = r.quantity2;
  position.avgPrice2 = RecPrice(r.avgPrice2);
  price2 = position.avgPrice2;
  position.profit = RecPrice(r.profit);
  position.profit2 = RecPrice(r.profit2);
  position.second = RecPrice(r.margin);
  position.second2 = RecPrice(r.margin2);
  position.extra = RecPrice(r.cost);
  position.extra2 = RecPrice(r.cost2);
  flag = twoLeg ? kPositionFlagCombo : kPositionFlagSingle;
  return 1;
}

namespace {

int RecImportHolding(COrder& o, const HVP_HOLDING& r, int dealType) {
  if (RecText(r.symbol).empty()) return 0;
  o.dealType = dealType;
  o.account = RecText(r.account);
  o.tradeType = r.tradeType;
  o.symbolId = COrderUtil::ConvertSymbol(RecText(r.symbol), dealType);
  o.symbolName = RecText(r.symbolName);
  o.currency = RecText(r.currency);
  for (int i = 0; i < COrder::kHoldingSlots; ++i) o.holding[i] = r.slots[i];
  return 1;
}

}  // namespace

int COrder::ImportStockHoldingRec(const HVP_HOLDING& record) {
  return RecImportHolding(*this, record, dealType == kDealTypeEmerging ? kDealTypeEmerging : kDealTypeStock);
}

int COrder::ImportHKHoldingRec(const HVP_HOLDING& record) { return RecImportHolding(*this, record, kDealTypeHongKong); }

int COrder::ImportQueryDetailData(const HVP_QUERYORDERDETAIL_RECORD& r) {
  if (RecText(r.action).empty()) return 0;
  // A step counts in the order's own units, as the order's record does.
  const int unit = dealType == kDealTypeHongKong ? 1 : GetVolUnit();
  message = RecText(r.action);
  // The broker's action code is the step's status code (new, cut, cancel, fill, price change ...).
  status = std::atoi(message.c_str());
  stepCondition = r.condition;
  if (!RecText(r.price).empty()) price = RecPrice(r.price);
  if (!RecText(r.orderNo).empty()) orderNo = RecText(r.orderNo);
  time = COrderUtil::ConvertTime(RecNumber(r.date), RecText(r.time));
  cancelled = r.cancelled * unit;
  filled = r.matched * unit;
  if (r.matched > 0) {
    matchPrice = RecPrice(r.price);
    fillTime = time;
  }
  remaining = r.current * unit > filled ? r.current * unit - filled : 0;
  return 1;
}

int COrder::ImportFutOptQueryDetailData(const HVP_TFX_QUERYORDERDETAIL_RECORD& r) {
  if (!ImportQueryDetailData(r.step)) return 0;
  // The futures and options views show a step's price as the order's second price.
  price2 = price;
  filled2 = r.matched2;
  if (r.matched2 > 0) matchPrice2 = RecPrice(r.price2);
  return 1;
}

std::string COrder::FormatSymbolString() const {
  const int form = dealType == kDealTypeStock || dealType == kDealTypeEmerging ? 1 : 0;
  return COrderUtil::FormatSymbolString(symbolId, symbolName, form);
}

int COrder::GetVolUnit() const {
  if (tradeType != kOrderTradeRegular && tradeType != kOrderTradeFixed) return 1;
  return COrderUtil::GetVolUnit(dealType, tradeType, symbolId);
}

int COrder::GetVolUnitType() const { return GetVolUnit() > 1 ? 1 : 0; }

BOOL COrder::IsValidSymbol() const { return COrderUtil::IsQuoteSymbol(symbolId) ? TRUE : FALSE; }

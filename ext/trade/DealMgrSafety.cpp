// The user's trade safety settings applied to the orders the deal manager sends: the limits refuse an order
// before anything is asked or sent, the securities order warnings ask the user first, and a cancel or cut is
// asked even when its caller sends it unconfirmed.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kSafeLog = "Trade";

// A bit of 0 gives false whatever the word holds. Refuses and AsksChange rely on this when a cash
// order or another kind of change yields no bit.
bool SafeHas(int word, int bit) { return (word & bit) != 0; }

template <std::size_t N>
bool SafeIsOneOf(int value, const int (&codes)[N]) {
  return std::find(std::begin(codes), std::end(codes), value) != std::end(codes);
}

std::string SafeText(UINT id, std::initializer_list<std::string> args) { return FormatResource(LoadString(id), args); }
std::string SafeNum(int value) { return std::to_string(value); }

// Matches the whole symbol id exactly, case included, so a stored product has to be spelled as the
// order's symbolId is.
bool SafeListed(const std::vector<std::string>& products, const std::string& product) {
  return std::find(products.begin(), products.end(), product) != products.end();
}

// The day's limit of the symbol's price the quotes give, in the order's price units; 0 when they give none.
// The quote store keeps every price as whole units of the symbol's last decimal.
double SafeQuoteLimit(const std::string& symbolId, int field, int* decimals) {
  QuoteValue value;
  CStockAttr attr;
  // On each return of 0 the caller's decimals stay as they were, so Warnings can start from the
  // order's own decimals and still have a usable value.
  if (!CQuoteStore::GetQuoteField(symbolId, field, value) || !CQuoteStore::GetAttr(symbolId, attr)) return 0;
  if (value.number == kMissingInt || value.number <= 0) return 0;
  *decimals = attr.GetDecimalPt();
  // With 2 decimals, a stored 12345 becomes 12345 * 0.01 = 123.45.
  return value.number * std::pow(10.0, -attr.GetDecimalPt());
}

// The option side a leg's side letter names for the futures page's sides (0 for none).
int SafeOptionSideBit(char side) {
  if (side == kOrderSideBuy) return CTradeSafeSetting::kFuturesOptionBuy;
  if (side == kOrderSideSell) return CTradeSafeSetting::kFuturesOptionSell;
  return 0;
}

// The credit kind of a securities order type (a stock option bit), 0 for a cash order.
int SafeCreditKind(int orderType) {
  // Margin is tested first, so a code found in both tables would count as margin.
  if (SafeIsOneOf(orderType, kOrderTypeMarginCodes)) return CTradeSafeSetting::kStockOptionMargin;
  if (SafeIsOneOf(orderType, kOrderTypeShortCodes)) return CTradeSafeSetting::kStockOptionShort;
  return 0;
}

}  // namespace

// Assigning a fresh object puts every field back to its default, including fields added later. The
// two Hong Kong values must be copied out before that and put back after it, or they would be lost
// too.
void CTradeSafeSetting::Reset() {
  const int hkChecksKept = hkChecks, hkChoiceKept = hkChoice;
  *this = CTradeSafeSetting();
  hkChecks = hkChecksKept;
  hkChoice = hkChoiceKept;
}

// The rules form one else-if chain, so the first that matches decides and supplies the text;
// reordering them changes which reason the user sees. Each rule works only while its own check bit
// is set. The reason is written only on refusal, and why may be null.
bool CTradeSafeSetting::Refuses(const COrder& order, int lots, std::string* why) const {
  const bool stock = IsStockDeal(order.dealType);
  const bool futures = IsFuturesDeal(order.dealType);
  const std::string& product = order.symbolId;
  std::string text;
  // The limit itself is still allowed: with a limit of 10, an order of 10 lots goes on and one of
  // 11 is refused.
  if (stock && SafeHas(stockChecks, kStockLotLimit) && lots > stockLimit1) {
    text = SafeText(IDS_SAFE_LOT_LIMIT, {SafeNum(lots), SafeNum(stockLimit1)});
  } else if (stock && SafeHas(stockChecks, kStockOddLimit) && lots == 0 && order.quantity > stockLimit2) {
    // Zero lots marks an odd-share order, whose quantity is in shares, so it is held against a
    // limit of its own.
    text = SafeText(IDS_SAFE_ODD_LIMIT_REFUSED, {SafeNum(order.quantity), SafeNum(stockLimit2)});
  } else if (stock && SafeHas(stockChecks, kStockCredit) && SafeHas(stockOptions, SafeCreditKind(order.orderType))) {
    const UINT name =
        SafeCreditKind(order.orderType) == kStockOptionMargin ? IDS_SAFE_NAME_MARGIN : IDS_SAFE_NAME_SHORT;
    text = SafeText(IDS_SAFE_CREDIT_REFUSED, {LoadString(name)});
  } else if (stock && SafeHas(stockChecks, kStockDayTrade) &&
             ((order.orderType == kOrderTypeCashDayTrade && SafeHas(stockOptions, kStockOptionCashDayTrade)) ||
              (order.orderType == kOrderTypeCreditDayTrade && SafeHas(stockOptions, kStockOptionCreditDayTrade)))) {
    const UINT name =
        order.orderType == kOrderTypeCashDayTrade ? IDS_SAFE_NAME_CASH_DAYTRADE : IDS_SAFE_NAME_CREDIT_DAYTRADE;
    text = SafeText(IDS_SAFE_DAYTRADE_REFUSED, {LoadString(name)});
  } else if (stock && SafeHas(stockChecks, kStockNoProducts) && SafeListed(noProducts_, product)) {
    text = SafeText(IDS_SAFE_PRODUCT_REFUSED, {product});
  } else if (stock && SafeHas(stockChecks, kStockUseProducts) && !SafeListed(useProducts_, product)) {
    // This list names what is allowed, so while it is empty each securities order that gets this
    // far is refused.
    text = SafeText(IDS_SAFE_PRODUCT_NOT_ALLOWED, {product});
  } else if (futures && SafeHas(futuresChecks, kFuturesLotLimit) && order.quantity > futuresLimit) {
    // Futures are measured by the order's own quantity; the lots argument plays no part here.
    text = SafeText(IDS_SAFE_LOT_LIMIT, {SafeNum(order.quantity), SafeNum(futuresLimit)});
  } else if (futures && SafeHas(futuresChecks, kFuturesNoMarket) && order.priceKind == kOrderPriceMarket) {
    text = SafeText(IDS_SAFE_MARKET_REFUSED, {});
  } else if ((order.dealType == kDealTypeOption || order.dealType == kDealTypeOptionPair) &&
             SafeHas(futuresChecks, kFuturesOptionSides)) {
    // The sheet shows the buyer's box ticked while no side is stored, and so it is taken.
    const int sides =
        (futuresOptions & (kFuturesOptionBuy | kFuturesOptionSell)) != 0 ? futuresOptions : kFuturesOptionBuy;
    // The bit keeps the one side that is barred, so the text can name it. A pair's second leg is
    // looked at only when the first is not barred: with only the sell side barred, a buy/sell pair
    // gives 0 for the first leg, then the sell bit, and is refused.
    int bit = SafeOptionSideBit(order.side) & sides;
    if (bit == 0 && order.dealType == kDealTypeOptionPair) bit = SafeOptionSideBit(order.side2) & sides;
    if (bit == 0) return false;
    text = SafeText(IDS_SAFE_OPTION_SIDE_REFUSED,
                    {LoadString(bit == kFuturesOptionBuy ? IDS_SAFE_NAME_OPTION_BUY : IDS_SAFE_NAME_OPTION_SELL)});
  } else if (order.dealType == kDealTypeHongKong && SafeHas(hkChecks, kHKLots)) {
    const int lot = COrderUtil::GetVolUnit(kDealTypeHongKong, kOrderTradeRegular, product);
    // A lot of 1 or less leaves nothing to check, and testing it first also keeps a zero away from
    // the remainder.
    if (lot <= 1 || order.quantity % lot == 0) return false;
    // With a lot of 500, an order of 1200 is refused under either choice, while 300 is refused
    // only when whole lots are required. The other choice lets a quantity below one lot through.
    if (hkChoice == kHKChoiceWholeLots) {
      text = SafeText(IDS_SAFE_HK_WHOLE_LOTS, {SafeNum(order.quantity), SafeNum(lot)});
    } else if (order.quantity > lot) {
      text = SafeText(IDS_SAFE_HK_ODD_BELOW_LOT, {SafeNum(order.quantity), SafeNum(lot)});
    } else {
      return false;
    }
  } else {
    return false;
  }
  if (why != nullptr) *why = text;
  return true;
}

// Unlike Refuses, the checks here are independent: one order can collect several questions, and
// their order in the list is the order in which they are asked. An empty list means there is
// nothing to ask.
std::vector<std::string> CTradeSafeSetting::Warnings(const COrder& order, int lots, int dayLots) const {
  std::vector<std::string> asked;
  if (!IsStockDeal(order.dealType) || stockOrderChecks == 0) return asked;
  if (SafeHas(stockOrderChecks, kWarnOutsideLimits) && order.priceKind == kOrderPriceLimit) {
    // Starts from the order's decimals and is replaced by the symbol's when a quote limit is
    // found, so the slack and the shown prices use the same precision.
    int decimals = order.decimals;
    const double up = SafeQuoteLimit(order.symbolId, kFieldLimitUp, &decimals);
    const double down = SafeQuoteLimit(order.symbolId, kFieldLimitDown, &decimals);
    // Half a unit of the last decimal of slack: the limits come as whole units of it.
    const double slack = std::pow(10.0, -decimals) / 2;
    // A limit of 0 is unknown and its side is skipped. With 2 decimals the slack is 0.005, so
    // under an upper limit of 110.00 a price off by a rounding error passes, while 110.01 asks.
    if ((up > 0 && order.price > up + slack) || (down > 0 && order.price < down - slack))
      asked.push_back(SafeText(IDS_SAFE_WARN_LIMITS,
                               {COrderUtil::GetFitPrice(order.price, decimals), COrderUtil::GetFitPrice(down, decimals),
                                COrderUtil::GetFitPrice(up, decimals)}));
  }
  if (SafeHas(stockOrderChecks, kWarnMarket) && order.priceKind == kOrderPriceMarket)
    asked.push_back(SafeText(IDS_SAFE_WARN_MARKET, {}));
  if (SafeHas(stockOrderChecks, kWarnLots) && lots > stockOrderLimit1)
    asked.push_back(SafeText(IDS_SAFE_WARN_LOTS, {SafeNum(lots), SafeNum(stockOrderLimit1)}));
  // Odd-share orders add no lots and never raise this question. With 95 lots in the day and a
  // limit of 100, an order of 5 passes and one of 6 asks.
  if (SafeHas(stockOrderChecks, kWarnDayLots) && lots > 0 && dayLots + lots > stockOrderLimit2)
    asked.push_back(SafeText(IDS_SAFE_WARN_DAY_LOTS, {SafeNum(dayLots + lots), SafeNum(stockOrderLimit2)}));
  if (SafeHas(stockOrderChecks, kWarnCredit) && SafeCreditKind(order.orderType) != 0)
    asked.push_back(SafeText(IDS_SAFE_WARN_CREDIT, {LoadString(SafeCreditKind(order.orderType) == kStockOptionMargin
                                                                   ? IDS_SAFE_NAME_MARGIN
                                                                   : IDS_SAFE_NAME_SHORT)}));
  if (SafeHas(stockOrderChecks, kWarnOdd) && lots == 0)
    asked.push_back(SafeText(IDS_SAFE_WARN_ODD, {SafeNum(order.quantity)}));
  return asked;
}

// One securities order in the group is enough to ask for the whole group, and null entries are
// skipped. Kinds of change other than a cancel or a quantity cut get bit 0 and are never asked
// here.
bool CTradeSafeSetting::AsksChange(const std::vector<COrder*>& orders, int changeKind) const {
  const int bit = changeKind == HVP_MODIFY_CANCEL || changeKind == HVP_MODIFY_PRE_CANCEL ? kAskCancel
                  : changeKind == HVP_MODIFY_QUANTITY                                    ? kAskCut
                                                                                         : 0;
  if (!SafeHas(stockOrderChecks, bit)) return false;
  return std::any_of(orders.begin(), orders.end(),
                     [](const COrder* order) { return order != nullptr && IsStockDeal(order->dealType); });
}

int CDealMgr::DayStockLots(const std::string& account) const {
  // The day's query keeps the broker's counts of securities orders: lots for orders in whole units, shares for
  // odd-share orders (which add no lots).
  int lots = 0;
  // The same vector serves both deal types and each pass sums all it holds, so the total relies on
  // the query replacing the contents, not adding to them.
  std::vector<std::unique_ptr<COrder>> day;
  for (int dealType : {kDealTypeStock, kDealTypeEmerging}) {
    m_tradeCenter.GetQueryData(account, dealType, kTradeQueryOrders, std::string(), day);
    for (const auto& order : day)
      if ((order->flag & kOrderFlagAccepted) != 0 && order->tradeType != kOrderTradeOdd) lots += order->quantity;
  }
  return lots;
}

// Runs in two passes: the limits are checked for all orders before the first question, so the user
// is not asked about a group that a limit then stops. The first refusal or declined question
// returns FALSE for the whole group. The order pointers must not be null.
BOOL CDealMgr::PassesSafeSetting(const std::vector<COrder*>& orders, const std::map<const COrder*, int>& lots,
                                 HWND owner, const std::function<void(COrder*, const std::string&)>& refuse) {
  const CTradeSafeSetting& safe = m_setting.safe;
  auto lotsOf = [&lots](const COrder* order) {
    const auto found = lots.find(order);
    // An order absent from the map counts as 0 lots, which Refuses and Warnings read as an
    // odd-share order, so the caller has to enter the lots of each whole-lot order.
    return found != lots.end() ? found->second : 0;
  };
  for (COrder* order : orders) {
    std::string refusal;
    if (!safe.Refuses(*order, lotsOf(order), &refusal)) continue;
    KVLogLine(kSafeLog, KVLOG_FAILURE, "SendOrder SAFE %s %s: %s", order->account.c_str(), order->symbolId.c_str(),
              refusal.c_str());
    refuse(order, refusal);
    return FALSE;
  }
  // The day's lots grow with each order of the same send that goes before.
  std::map<std::string, int> dayLots;
  for (COrder* order : orders) {
    const bool countsDay =
        IsStockDeal(order->dealType) && (safe.stockOrderChecks & CTradeSafeSetting::kWarnDayLots) != 0;
    // The day's total is queried once per account and only when the check is on. Querying again
    // for a later order would drop the lots added below for the orders before it.
    if (countsDay && dayLots.find(order->account) == dayLots.end())
      dayLots[order->account] = DayStockLots(order->account);
    for (const std::string& question : safe.Warnings(*order, lotsOf(order), countsDay ? dayLots[order->account] : 0)) {
      // A send off the window thread (the market-if-touched engine's) has no one to ask: the warning refuses it.
      const bool asked = std::this_thread::get_id() == m_windowThread;
      // The thread test comes first so that no message box opens off the window thread. Any answer
      // but Yes counts as declined.
      if (asked && kvShowMessageStr(owner, question, MB_YESNO | MB_ICONQUESTION) == IDYES) continue;
      KVLogLine(kSafeLog, KVLOG_FAILURE, "SendOrder SAFE %s %s: %s at the warning: %s", order->account.c_str(),
                order->symbolId.c_str(), asked ? "declined" : "refused unasked", question.c_str());
      // A user who declined has already seen the question, so it is only kept in the order's
      // message; the refuse callback is called just for the unasked case.
      if (asked)
        order->message = question;
      else
        refuse(order, question);
      return FALSE;
    }
    // Added once the order's questions are all confirmed. With 90 lots in the day, a limit of 100
    // and two orders of 6, the first makes 96 and passes, the second makes 102 and asks.
    if (countsDay) dayLots[order->account] += lotsOf(order);
  }
  return TRUE;
}

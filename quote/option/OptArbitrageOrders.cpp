/*
 * Builds the orders of an option arbitrage trade from the call and put keys of one chain row.
 * Build checks the field, derives the product codes, sizes the option legs through QuantityRatio,
 * checks the quotes and sets up the month's futures key; FillLeg then writes each order. The
 * orders reach the caller only when all three legs are filled, so a failure on the way leaves the
 * caller's list empty.
 */
#include "quote/option/OptArbitrageOrders.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/TextCompare.h"
#include "quote/option/OptionConstants.h"

namespace {

// The symbol types an order leg takes and their deal kinds.
constexpr int kTypeStock = 1;
constexpr int kTypeFutures = 6;
constexpr int kTypeOption = 9;
constexpr int kTypeEmerging = 12;
constexpr int kTypeHongKong = 16;
// Read only for type 6: subtype 1 makes a futures combo deal, another subtype a plain futures
// deal.
constexpr int kFuturesComboSubType = 1;

// The points value of a contract code in the multiplier table; 0 when no row names it.
int Multiplier(const std::string& code, const CInfoArray& table) {
  for (const CInfoEntry& row : table) {
    // Short rows are passed over before their cells are read. Among the rest, the first row naming
    // the code decides, whatever its letter case.
    if (row.size() < static_cast<size_t>(option::kMultiplierColumns)) continue;
    if (EqualsNoCase(row[0], code)) return std::atoi(row[1].c_str());
  }
  return 0;
}

// An empty text and the no-value text both mean no quote. The price itself goes unused, since the
// legs are market orders.
bool HasQuote(const CStockKey& key, int field) {
  std::string text;
  key.GetFieldString(field, text, 0);
  return !text.empty() && text != option::kNoValueText;
}

}  // namespace

std::string COptArbitrageOrders::OptionProductCode(const std::string& product) {
  return product.substr(0, product.find('.'));
}

// An underlying without the mark is returned whole, because substr then runs to the end.
std::string COptArbitrageOrders::FuturesProductCode(const std::string& underlying) {
  return underlying.substr(0, underlying.find(option::kAliasMark));
}

int COptArbitrageOrders::QuantityRatio(const std::string& optionCode, const std::string& futuresCode,
                                       const CInfoArray& table) {
  const int futures = Multiplier(futuresCode, table);
  const int options = Multiplier(optionCode, table);
  // A futures multiplier of 200 and an option multiplier of 50 give 4. The division drops the
  // remainder, so 50 over 200 gives 0, which Build refuses.
  if (futures == 0 || options == 0) return 0;
  return futures / options;
}

BOOL COptArbitrageOrders::FillLeg(const CStockKey& key, char side, int quantity, COrder& order) {
  const CStockAttr& attr = key.GetAttr();
  switch (attr.GetSymbolType()) {
    case kTypeStock:
      order.dealType = kDealTypeStock;
      break;
    case kTypeFutures:
      order.dealType = attr.GetSubType() == kFuturesComboSubType ? kDealTypeFuturesCombo : kDealTypeFutures;
      break;
    case kTypeOption:
      order.dealType = kDealTypeOption;
      break;
    case kTypeEmerging:
      order.dealType = kDealTypeEmerging;
      break;
    case kTypeHongKong:
      order.dealType = kDealTypeHongKong;
      break;
    default:
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptArbitrageOrders: %s of type %d takes no order",
                key.GetSymbolID().c_str(), attr.GetSymbolType());
      // A refused type leaves the order as it came in.
      return FALSE;
  }
  // A listed month's alias reads the month's own code, which is what the order names.
  order.symbolId = !attr.GetReadID().empty() ? attr.GetReadID() : attr.GetID();
  order.side = side;
  order.price = 0;
  order.priceKind = kOrderPriceMarket;
  order.condition = kOrderConditionIOC;
  order.quantity = quantity;
  return TRUE;
}

BOOL COptArbitrageOrders::Build(const Request& request, std::vector<std::unique_ptr<COrder>>& orders) {
  // Cleared first so that each early FALSE leaves no orders of an earlier trade in the list.
  orders.clear();
  const bool conversion = request.field == option::kArbitrageConversion;
  if (!conversion && request.field != option::kArbitrageReversal) return FALSE;
  if (request.call == nullptr || request.put == nullptr) return FALSE;
  const std::string optionCode = OptionProductCode(request.product);
  const std::string futuresCode = FuturesProductCode(request.underlying);
  const int ratio = QuantityRatio(optionCode, futuresCode, request.call->GetInfoArray(kInfoMultipliers));
  if (ratio <= 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptArbitrageOrders: no quantity ratio of %s to %s", optionCode.c_str(),
              futuresCode.c_str());
    return FALSE;
  }
  // A conversion buys the call at its ask and sells the put at its bid; a reversal the other way round.
  const int callField = conversion ? kFieldAsk : kFieldBid;
  const int putField = conversion ? kFieldBid : kFieldAsk;
  if (!HasQuote(*request.call, callField) || !HasQuote(*request.put, putField)) return FALSE;
  CStockKey futures;
  // Underlying "FITXN*1.TF" and month "02" give "FITXN02" followed by kFuturesMarket.
  const std::string futuresId = futuresCode + request.month + option::kFuturesMarket;
  if (!futures.Setup(futuresId, 0, nullptr, std::string(), 1, 0)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptArbitrageOrders: the futures %s is not known", futuresId.c_str());
    return FALSE;
  }
  futures.UpdateQuote();
  auto call = std::make_unique<COrder>();
  auto put = std::make_unique<COrder>();
  auto hedge = std::make_unique<COrder>();
  // With a ratio of 4, a conversion buys 4 calls, sells 4 puts and sells kFuturesLegQuantity
  // futures. One refused leg drops all three, and the unique_ptrs free them.
  if (!FillLeg(*request.call, conversion ? kOrderSideBuy : kOrderSideSell, ratio, *call) ||
      !FillLeg(*request.put, conversion ? kOrderSideSell : kOrderSideBuy, ratio, *put) ||
      !FillLeg(futures, conversion ? kOrderSideSell : kOrderSideBuy, option::kFuturesLegQuantity, *hedge))
    return FALSE;
  orders.push_back(std::move(call));
  orders.push_back(std::move(put));
  orders.push_back(std::move(hedge));
  return TRUE;
}

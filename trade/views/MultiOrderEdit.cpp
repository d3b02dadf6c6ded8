#include "trade/views/MultiOrderEdit.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"

namespace {

constexpr int kSharesPerLot = 1000;
// The most lots an odd-share quantity turns into.
constexpr int kMaxLotsFromOdd = 499;

}  // namespace

void ChangeListTradeType(COrder* order, int tradeType, CStockKey* key) {
  if (order == nullptr || order->tradeType == tradeType) return;
  const int old = order->tradeType;
  if (old == kOrderTradeOdd) {
    if (order->quantity > kMaxLotsFromOdd) order->quantity = kMaxLotsFromOdd;
    order->quantity *= kSharesPerLot;
  } else if (tradeType == kOrderTradeOdd) {
    order->quantity /= kSharesPerLot;
  }
  order->tradeType = tradeType;
  if (tradeType == kOrderTradeOdd) order->orderType = 0;
  const bool priceEnabled = tradeType != kOrderTradeFixed;
  if (!priceEnabled) order->priceKind = kOrderPriceLimit;
  if (order->priceKind != kOrderPriceLimit || !priceEnabled) {
    order->price = 0;
  } else if (key != nullptr) {
    order->price = COrderUtil::GetFitPrice(key, order->side);
  }
}

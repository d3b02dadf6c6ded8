/*
 * Decides whether a listed order may go out, through tests that stop at the first failure. The
 * price test stands apart because the meaning of a price of 0 depends on the market and the price
 * kind.
 */
#include "trade/views/MultiOrderCheck.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "trade/views/MultiOrderConstants.h"

bool ListOrderLacksPrice(const COrder& order) {
  if (order.price != 0.0) return false;
  switch (order.dealType) {
    case kDealTypeEmerging:
      return true;
    case kDealTypeStock:
      return order.priceKind == kOrderPriceLimit && order.tradeType != kOrderTradeFixed;
    case kDealTypeFutures:
    case kDealTypeOption:
      return order.priceKind == kOrderPriceLimit;
    // Legs on the same side are priced by a sum, so 0 means no price; on opposite sides the price
    // is a difference, which can truly be 0.
    case kDealTypeOptionPair:
      return order.side == order.side2;
    case kDealTypeHongKong:
      return (order.priceKind == kOrderPriceLimit || order.priceKind == kPriceKindHKOption) &&
             order.tradeType != kOrderTradeFixed;
    default:
      return false;
  }
}

ListOrderCheck CheckListOrderForSend(const COrder& order, const CStockKey* key, int emergingUnit) {
  if ((order.flag & kOrderFlagStopped) != 0) return {kMsgListStopped, "CHECK_STOP"};
  if (order.side == kOrderSideNone) return {kMsgListNoSide, "CHECK_BS"};
  if (ListOrderLacksPrice(order)) return {kMsgListNoPrice, "CHECK_PRICE"};
  if (order.quantity == 0) return {kMsgListNoQuantity, "CHECK_VOL"};
  if (!order.CheckVolValid(key)) return {kMsgListBadUnit, "CHECK_VOL"};
  if (order.dealType == kDealTypeEmerging) {
    // A unit the library does not know (0 or less) cannot be divided by: the order is not sent.
    if (emergingUnit <= 0) return {kMsgListBadUnit, "CHECK_ZERO"};
    // With a unit of 1000, 1500 is refused and 2000 passes; 500 passes here too, as the remainder
    // counts only from one full unit up.
    if (order.quantity >= emergingUnit && order.quantity % emergingUnit != 0) return {kMsgListBadUnit, "CHECK_ZERO"};
  }
  return {};
}

#include "trade/accounts/HoldingOrderAction.h"

#include <algorithm>

#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "trade/accounts/AccountReportConstants.h"

namespace {

void Propose(COrder& order, char side, int quantity, CStockKey* key) {
  order.side = side;
  order.quantity = quantity;
  const double price = COrderUtil::GetFitPrice(key, side);
  if (price > 0) order.price = price;
}

void PrepareTT3(int column, COrder& order, CStockKey* key) {
  const int* s = order.holding;
  switch (column) {
    case 1: Propose(order, kOrderSideSell, std::max(s[0], 0), key); break;
    case 3:
      if (order.dealType == kDealTypeStock) Propose(order, kOrderSideSell, std::max(s[3], 0), key);
      break;
    case 7:
      order.orderType = kHoldingOrderTypeMargin;
      Propose(order, kOrderSideSell, s[7], key);
      break;
    case 13:
      order.orderType = kHoldingOrderTypeShort;
      Propose(order, kOrderSideBuy, s[14], key);
      break;
    case 17:
      // A buy that covers: the quantity only, the price left to the user.
      if (order.dealType == kDealTypeStock) {
        order.orderType = kHoldingOrderTypeMargin;
        order.side = kOrderSideBuy;
        order.quantity = s[19];
      }
      break;
    default: break;
  }
}

}  // namespace

void PrepareHoldingOrder(int reportType, int column, COrder& order, CStockKey* key, int boardLot) {
  switch (reportType) {
    case kHoldingReportTT3:
      if (key != nullptr) PrepareTT3(column, order, key);
      break;
    case kHoldingReportTT1:
      if (key == nullptr) break;
      order.tradeType = kOrderTradeOdd;
      if (column == 1) Propose(order, kOrderSideSell, CTradeFormatUtil::GetTT1(order, order.holding[1]), key);
      break;
    case kHoldingReportTT9: {
      if (key == nullptr) break;
      order.tradeType = kHoldingTradeType9;
      if (column != 1) break;
      const int held = order.holding[0];
      // Less than a board lot sells as an odd lot; more sells the whole lots.
      if (boardLot > 0 && held < boardLot) {
        order.oddLot = 1;
        Propose(order, kOrderSideSell, held, key);
      } else {
        order.oddLot = 0;
        Propose(order, kOrderSideSell, boardLot > 0 ? held / boardLot * boardLot : held, key);
      }
      break;
    }
    case kHoldingReportHK:
      if (column == 7) Propose(order, kOrderSideSell, order.holding[1], key);
      break;
    default: break;
  }
}

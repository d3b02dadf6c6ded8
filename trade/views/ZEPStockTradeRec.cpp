/*
 * Builds a broker grid row, choosing its cell table from the order's deal type.
 */
#include "trade/views/ZEPStockTradeRec.h"

#include "ext/trade/DealConstants.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"

CZEPStockTradeRec::CZEPStockTradeRec(std::unique_ptr<COrder> order) : CZEPStockTradeRec(order.release()) {}

// The raw pointer stays readable while the base's arguments are built, whatever their order of
// evaluation; a moved unique_ptr could already be empty. A null order gets the stock table.
CZEPStockTradeRec::CZEPStockTradeRec(COrder* order)
    : CMultiOrderRec(std::unique_ptr<COrder>(order),
                     CMultiOrderLayout::BrokerForDeal(order != nullptr ? order->dealType : kDealTypeStock),
                     order != nullptr && IsFuturesDeal(order->dealType) && !BrokerOffsetIsCheck(*order)) {
  SetUnpricedText(kMultiOrderUnpricedText);
}

#include "trade/views/ZEPStockTradeRec.h"

#include "trade/views/MultiOrderConstants.h"

CZEPStockTradeRec::CZEPStockTradeRec(std::unique_ptr<COrder> order) : CZEPStockTradeRec(order.release()) {}

CZEPStockTradeRec::CZEPStockTradeRec(COrder* order)
    : CMultiOrderRec(std::unique_ptr<COrder>(order),
                     CMultiOrderLayout::BrokerForDeal(order != nullptr ? order->dealType : kDealTypeStock)) {
  SetUnpricedText(kMultiOrderUnpricedText);
}

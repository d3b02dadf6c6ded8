/*
 * Turns a copied open position into the order that closes it. MakeOffsetOrder branches on the
 * trade type: a single leg is flipped and priced from its own quote, while a two-leg position gets
 * both sides flipped and one price from both quotes. AlignedSpreadPrice serves option pairs and
 * PriceDifference the other two-leg deals.
 */
#include "trade/accounts/OIOffsetOrder.h"

#include <cmath>

#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/OIPositionMerge.h"

namespace {

// A fit price as a whole number of the key's decimals.
long FitPriceLong(CStockKey* key, char side, int* decimals) {
  *decimals = key->GetAttr().GetDecimalPt();
  return COrderUtil::Double2Long(COrderUtil::GetFitPrice(key, side) * std::pow(10.0, *decimals));
}

}  // namespace

char OppositeSide(char side) {
  if (side == kOrderSideBuy) return kOrderSideSell;
  if (side == kOrderSideSell) return kOrderSideBuy;
  return kOrderSideNone;
}

double AlignedSpreadPrice(CStockKey* key1, CStockKey* key2, char side1, char side2) {
  if (key1 == nullptr || key2 == nullptr) return 0;
  int decimals1 = 0;
  int decimals2 = 0;
  // Whole numbers keep binary fractions out of the sum. Fit prices 12.5 (1 decimal) and 3.25 (2
  // decimals) become 125 and 325, then 1250 and 325; equal sides give 1575, so 15.75, and
  // different sides give -925, so -9.25.
  long price1 = FitPriceLong(key1, side1, &decimals1);
  long price2 = FitPriceLong(key2, side2, &decimals2);
  // The price with fewer decimals is brought to the other's.
  if (decimals1 < decimals2) price1 *= static_cast<long>(std::pow(10.0, decimals2 - decimals1));
  if (decimals2 < decimals1) price2 *= static_cast<long>(std::pow(10.0, decimals1 - decimals2));
  const int decimals = decimals1 > decimals2 ? decimals1 : decimals2;
  const long sum = side1 == side2 ? price2 + price1 : price2 - price1;
  return static_cast<double>(sum) / std::pow(10.0, decimals);
}

double PriceDifference(CStockKey* key1, CStockKey* key2, char side1, char side2) {
  if (key1 == nullptr || key2 == nullptr) return 0;
  const double price1 = COrderUtil::GetFitPrice(key1, side1);
  const double price2 = COrderUtil::GetFitPrice(key2, side2);
  if (price1 <= 0 || price2 <= 0) return 0;
  return price2 - price1;
}

void MakeOffsetOrder(COrder& order, int column, const std::function<CStockKey*(const std::string&)>& keyOf) {
  if (column != kOIQuantityColumn) return;
  if (!IsTwoLegPosition(order.tradeType)) {
    if (order.tradeType != kOITradeFutures && order.tradeType != kOITradeOptions && order.tradeType != kOITradeAll)
      return;
    // The side is flipped before pricing because the fit price is asked for the new side; a price
    // of 0 or less leaves the position's own price in place.
    order.side = OppositeSide(order.side);
    if (CStockKey* key = keyOf(order.symbolId)) {
      const double price = COrderUtil::GetFitPrice(key, order.side);
      if (price > 0) order.price = price;
    }
    order.openClose = kOIOffsetClose;
    return;
  }
  CStockKey* key1 = keyOf(order.symbolId);
  // Returns before anything is changed. A missing second key does not stop the order: both pricing
  // functions then return 0, and the sides and the offset flag are still set.
  if (key1 == nullptr) return;
  CStockKey* key2 = order.symbolId2.empty() ? nullptr : keyOf(order.symbolId2);
  // Both flips are taken before either field is written, since each new side comes from the other
  // field's old value.
  const char side2 = OppositeSide(order.side);
  const char side = OppositeSide(order.side2);
  order.side2 = side2;
  order.side = side;
  order.position.secondSide = side;
  order.price = order.dealType == kDealTypeOptionPair ? AlignedSpreadPrice(key1, key2, side2, side)
                                                      : PriceDifference(key1, key2, side2, side);
  order.openClose = kOIOffsetClose;
}

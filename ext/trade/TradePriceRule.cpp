// The trade library's price rule for orders handed to an order form.
#include "ext/trade/Order.h"
#include "ext/trade/TradeUtility.h"

namespace {
constexpr int kPriceRuleTakeOrders = 0;
constexpr int kPriceRuleKeepEntered = 1;
}  // namespace

BOOL CTradeUtility::GetPriceRuleOpt(const COrder* order, int connState, int* option) {
  (void)connState;
  if (option != nullptr) *option = kPriceRuleTakeOrders;
  if (order == nullptr) return FALSE;
  if (option != nullptr) *option = order->price > 0 ? kPriceRuleTakeOrders : kPriceRuleKeepEntered;
  return TRUE;
}

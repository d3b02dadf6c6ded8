/*
 * Copying an order, or reaching its record, depends on the interface really being a CZROrder; null
 * or another library's order yields FALSE or null.
 */
#include "ext/trade/ZROrder.h"

BOOL CZROrder::CopyOrder(IZROrder* to) const {
  auto* target = dynamic_cast<CZROrder*>(to);
  if (target == nullptr || target == this) return target == this ? TRUE : FALSE;
  target->order_ = order_;
  target->userPrice_ = userPrice_;
  return TRUE;
}

COrder* CZROrder::DealOrderOf(IZROrder* order) {
  if (order == nullptr || order->GetOrderType() != 0) return nullptr;
  auto* own = dynamic_cast<CZROrder*>(order);
  return own != nullptr ? &own->order_ : nullptr;
}

#include "trade/notices/ActPopupControl.h"

#include "ext/trade/Order.h"

CActPopupControl::CActPopupControl(std::unique_ptr<COrder> order) : order_(std::move(order)) {}

// The window goes before the order copy, so nothing drawn or clicked outlives the order it tells of.
CActPopupControl::~CActPopupControl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

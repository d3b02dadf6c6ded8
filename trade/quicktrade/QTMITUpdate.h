#pragma once
// One market-if-touched task update as the quick-trade dialog copies it from the engine's notification for its
// window (WM_MIT_ORDER_UPDATE): the row's kind (1 a header naming account and product), its three texts and its
// own copy of the task's order, or none.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/ZROrder.h"

struct QTMITUpdate {
  QTMITUpdate() = default;
  QTMITUpdate(const QTMITUpdate&) = delete;
  QTMITUpdate& operator=(const QTMITUpdate&) = delete;
  ~QTMITUpdate() {
    if (order != nullptr) order->Release();
  }
  int kind = 0;
  std::string account;
  std::string id;
  std::string product;
  IZROrder* order = nullptr;  // owned
};

using QTMITUpdates = std::vector<std::unique_ptr<QTMITUpdate>>;

#pragma once
// Which kinds of alert trigger the user may set up: kind 1 always; kind 0 (strategy triggers) only when the
// login has no order-return service and the strategy store is configured. The alert dialogs ask it.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CZRTriggerAuth {
 public:
  // Tells whether the login names an order-return service.
  using OrderReturnCheck = BOOL (*)();

  // The program's one object, built by the first call with its argument (later arguments are ignored); a null
  // check asks the login service's order-return record itself.
  static CZRTriggerAuth& GetInstance(OrderReturnCheck hasOrderReturnService = nullptr);
  virtual ~CZRTriggerAuth() = default;

  BOOL IsAllowed(int kind) const;
  // Empties the list and appends each allowed kind of 0 and 1; TRUE when none is allowed.
  BOOL GetAllowedKinds(std::vector<int>& kinds) const;
  // The kind's display name; empty for a kind other than 0 and 1.
  static std::string GetKindName(int kind);

 private:
  explicit CZRTriggerAuth(OrderReturnCheck check) : check_(check) {}
  OrderReturnCheck check_;
};

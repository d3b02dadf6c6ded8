#pragma once
// CStrategyTriggers: what the frame manager reads of the login service's data-server block when it sets up the
// symbol-alert data: the address of the real-time pull server the alert library asks for the day's triggers.

#include <string>

class CStrategyTriggers {
 public:
  static CStrategyTriggers& GetInstance();
  // The text at byte 387 of the data-server block, up to its first zero (the block's last byte ends it at the
  // latest); empty when the login service gives no block.
  std::string GetDataServerText() const;
};

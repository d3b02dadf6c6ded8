#pragma once
// The listener of the trade-message channel's dynamic data: the manager hands it each symbol whose dynamic text
// arrived (type 10), on the main thread.

#include "platform/core/WinTypes.h"

class CMsgSymbol;

class ITradeDataUpdateEvent {
 public:
  virtual BOOL OnTradeDataUpdate(int type, CMsgSymbol* symbol) = 0;

 protected:
  ~ITradeDataUpdateEvent() = default;
};

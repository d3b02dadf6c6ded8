#pragma once
// What the market-if-touched engine knows of its host: the helpers it logs, steps prices and sends through, the
// relay of its notifications to the listeners, and the sending of a touched task's order. Slot order matters.

#include <vector>

#include "plugins/interface/ZRTradeHelper.h"

class CRefTask;
class IZRHelper;
class IZRMITLogHelper;

class IThreadHost {
 public:
  virtual IZRMITLogHelper* GetMITLogHelper() = 0;
  virtual IZRHelper* GetHelper() = 0;
  virtual IZRTradeHelper* GetTradeHelper() = 0;
  // Hands the rows (CTaskRecord) to the listeners: non-zero when the relay took them (it frees them), 0 when the
  // engine must.
  virtual int NotifyTaskRecords(int code, ZRQTRecords* rows) = 0;
  // Sends the touched task's order without confirmation; the result of sending, 0 when nothing was sent.
  virtual int Ready2SendOrder(CRefTask* handle) = 0;

 protected:
  ~IThreadHost() = default;
};

#pragma once
// What the market-if-touched engine knows of a task: it offers the task every alert record, lets it fill the rows
// of its notifications, and ends it. Slot order matters: plug-ins implement it.

#include <string>

struct AlertRecord;
class CTaskRecord;
class IZRHelper;
class IZROrder;
class IZRTradeHelper;

class ITradeTask {
 public:
  // 1 when the record was a usable trade of the task's symbol inside a trading session; *notify and *send are
  // set to 1 when the task was touched (its order then holds the price to send).
  virtual int CheckTask(IZRHelper* helper, const AlertRecord* record, int* notify, int* send) = 0;
  // Gives the row a copy of the task's order and the task's identifier: 1, or 0 when no copy could be made.
  virtual int FillRecord(IZRTradeHelper* tradeHelper, CTaskRecord* row) = 0;
  // Ends the task and deletes it.
  virtual void Release() = 0;
  virtual std::string GetID() const = 0;
  virtual IZROrder* GetOrder() const = 0;

 protected:
  virtual ~ITradeTask() = default;
};

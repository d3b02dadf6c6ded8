#pragma once
// One row of a market-if-touched engine notification as its listeners receive it: a header row naming the account
// and product the rows concern, or a task row with the task's identifier and its own copy of the task's order.

#include <string>

#include "plugins/interface/ZRTradeHelper.h"
#include "trade/strategy/MITConstants.h"

class IZROrder;

class CTaskRecord : public IZRQTRecord {
 public:
  CTaskRecord() = default;
  // Releases the order copy.
  ~CTaskRecord() override;
  CTaskRecord(const CTaskRecord&) = delete;
  CTaskRecord& operator=(const CTaskRecord&) = delete;

  int m_nKind = MIT_RECORD_TASK;
  std::string m_strID;       // task rows: the task's identifier
  std::string m_strAccount;  // header rows
  std::string m_strProduct;  // header rows: the symbol identifier
  IZROrder* m_pOrder = nullptr;  // task rows: owned
};

#pragma once
// The alert library's manager offering the library's interface, as the program's alert service does, for tests
// that make the symbol-alert data or the manager object without the services.

#include <string>

#include "ext/alerts/KvAlertMgr.h"

class AlertLibraryMgr : public CKvAlertMgr, public IAlertMgr {
 public:
  explicit AlertLibraryMgr(bool withOrders = false) : CKvAlertMgr(withOrders) {}
  BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                               const std::string& condition) override {
    return CKvAlertMgr::SetZRAlertConditionInfo(symbol, alertId, condition);
  }
};

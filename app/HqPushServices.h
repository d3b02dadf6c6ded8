#pragma once
// What the data-service manager hands the market's pushes to: the pushed-message parser (CreatePushMsg), the
// sensor-alert parser (ParseSensorAlert) and, as the sink, the program's symbol-alert data. It keeps no state
// of its own, so the manager's worker may call its parsers at any time of the program.

#include <functional>
#include <string>

#include "services/MgrHqPush.h"

class CKvAlertMgr;

class CHqPushServices : public IHqPushServices {
 public:
  // alerts: the alert manager of now, whose conditions give an alert's tip text (null: none).
  explicit CHqPushServices(std::function<const CKvAlertMgr*()> alerts = {}) : alerts_(std::move(alerts)) {}

  int ParsePushedMessage(int pushType, const std::string& text) override;
  bool ParseSymbolAlert(const std::string& payload, std::string& symbol) override;
  bool IsKnownAlertExchange(int exchange) override;
  bool HasSymbolAlertData() override;
  std::string GetAlertDisplayText(const std::string& id) override;
  void AddSymbolAlert(const HqAlertPush& record) override;
  void OnTradeMessage(const std::string& text) override;
  void RefreshAlerts() override;

 private:
  std::function<const CKvAlertMgr*()> alerts_;
};

#include "app/HqPushServices.h"

#include <any>
#include <memory>

#include "alerts/AlertConstants.h"
#include "alerts/PushMsgData.h"
#include "ext/alerts/KvAlertMgr.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "util/SensorAlert.h"

int CHqPushServices::ParsePushedMessage(int pushType, const std::string& text) {
  // Only the strategy-store and market messages are asked for a result; the others are let go unread.
  if (pushType != kPushTypeStrategyStore && pushType != kPushTypeMarket) return 0;
  std::shared_ptr<PushMsgData> message = CreatePushMsg(text, pushType);
  const std::any result = message->GetResult();
  if (const auto* store = std::any_cast<StrategyStoreData::Result>(&result)) return store->first;
  if (const auto* market = std::any_cast<int>(&result)) return *market;
  return 0;
}

bool CHqPushServices::ParseSymbolAlert(const std::string& payload, std::string& symbol) {
  std::shared_ptr<PushedAlertRecord> record;
  ParseSensorAlert(record, payload);
  symbol = record->symbolId;
  return !symbol.empty();
}

bool CHqPushServices::IsKnownAlertExchange(int exchange) { return ZRIsKnownAlertExchange(exchange) != FALSE; }

bool CHqPushServices::HasSymbolAlertData() {
  const CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  return data != nullptr && data->IsEnabled();
}

std::string CHqPushServices::GetAlertDisplayText(const std::string& id) {
  // The service's alerts carry their message in the record; a condition the user set up is known by symbol
  // and id, which AddSymbolAlert reads from the record.
  (void)id;
  return std::string();
}

void CHqPushServices::AddSymbolAlert(const HqAlertPush& push) {
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  if (data == nullptr) return;
  std::shared_ptr<PushedAlertRecord> record;
  ParseSensorAlert(record, push.payload);
  std::string text = push.displayText;
  if (const CKvAlertMgr* alerts = alerts_ ? alerts_() : nullptr; text.empty() && alerts != nullptr)
    text = alerts->GetZRAlertConditionInfo(record->symbolId, push.id);
  data->AddAlert(push.id, text, std::move(record));
}

void CHqPushServices::OnTradeMessage(const std::string& text) {
  if (CZRSymbolAlertData* data = GetIZRSymbolAlertData()) data->OnStrategyStoreText(text);
}

void CHqPushServices::RefreshAlerts() {
  if (CZRSymbolAlertData* data = GetIZRSymbolAlertData()) data->Refresh();
}

// A pushed message of any text and push type (the first byte): never a crash, the result of the type's class,
// a strategy-store record only for message type 1, and the same text read as a sensor alert gives a record.
#include <any>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "alerts/AlertConstants.h"
#include "alerts/PushMsgData.h"
#include "util/SensorAlert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int pushType = data[0] % 5;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::shared_ptr<PushMsgData> message = CreatePushMsg(text, pushType);
  if (!message || message->GetText() != text) std::abort();
  const std::any result = message->GetResult();
  if (pushType == kPushTypeStrategyStore) {
    const auto* store = std::any_cast<StrategyStoreData::Result>(&result);
    if (store == nullptr || (store->second != nullptr) != (store->first == kStrategyStoreMsgAlert)) std::abort();
  } else if (std::any_cast<int>(&result) == nullptr) {
    std::abort();
  }
  std::shared_ptr<PushedAlertRecord> record;
  ParseSensorAlert(record, text);
  if (!record) std::abort();
  return 0;
}

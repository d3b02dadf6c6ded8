// Pushed sensor-alert JSON of any shape: never a crash, always a new record, and the side and kind texts only
// ever the program's own.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "util/SensorAlert.h"
#include "util/UtilConstants.h"

namespace {

// The language strings the record's texts come from, loaded once; none of them may be empty, or the checks
// below could not tell a foreign text from a missing one.
bool LoadStrings() {
  if (!kvRCFileInitFromFolder(VK_FUZZ_RES_DIR, "TW")) return false;
  for (UINT id : {IDS_ALERT_SIDE_BUY, IDS_ALERT_SIDE_SELL, IDS_TRIGGER_KIND_STRATEGY, IDS_SENSOR_KIND_OTHER})
    if (LoadString(id).empty()) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = LoadStrings();
  if (!loaded) std::abort();
  std::shared_ptr<PushedAlertRecord> record;
  ParseSensorAlert(record, std::string(reinterpret_cast<const char*>(data), size));
  if (!record) std::abort();
  const std::string& side = record->sideText;
  if (!side.empty() && side != LoadString(IDS_ALERT_SIDE_BUY) && side != LoadString(IDS_ALERT_SIDE_SELL)) std::abort();
  const std::string& kind = record->kindText;
  if (!kind.empty() && kind != LoadString(IDS_TRIGGER_KIND_STRATEGY) && kind != LoadString(IDS_SENSOR_KIND_OTHER))
    std::abort();
  return 0;
}

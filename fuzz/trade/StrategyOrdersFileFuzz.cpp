// A strategy orders file of any bytes: never a crash, and every leg read is a futures or option leg marked as a
// strategy leg.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "fuzz/QuietLog.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyOrdersFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  std::vector<COrder> legs;
  ParseStrategyOrders(std::string(reinterpret_cast<const char*>(data), size), &legs);
  for (const COrder& leg : legs) {
    if (leg.dealType != kDealTypeFutures && leg.dealType != kDealTypeOption) std::abort();
    if ((leg.flag & kOrderFlagStrategyLeg) == 0) std::abort();
  }
  return 0;
}

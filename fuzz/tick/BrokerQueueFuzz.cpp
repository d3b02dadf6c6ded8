// A Hong Kong broker-queue series from arbitrary bytes: the first byte picks the layout, the rest are the
// series' 32-bit entries (little-endian). Decoded, then read back through every accessor the windows use.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ext/symbols/StockAttr.h"
#include "tick/BrokerQueueData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool explicitLayout = (data[0] & 1) != 0;
  std::vector<int> entries((size - 1) / 4);
  if (!entries.empty()) std::memcpy(entries.data(), data + 1, entries.size() * 4);
  CStockAttr attr("0700.HK", 7, 16, 2);
  CTickHKBrokerData queue;
  if (!queue.Decode(entries, explicitLayout, &attr)) return 0;
  std::string text;
  for (int side = -1; side <= 2; ++side) {
    const int levels = side == 1 ? queue.GetAskLevelCount() : queue.GetBidLevelCount();
    for (int level = -1; level <= levels; ++level) {
      queue.GetLevelStart(level, side);
      queue.GetLevelCount(level, side);
      queue.GetLevelPriceText(&attr, level, side, text);
      queue.GetLevelQuantityText(level, side, text);
      const int brokers = queue.GetBrokerCount(level, side);
      for (int position = -1; position <= brokers; ++position) queue.GetBrokerNumber(level, side, position);
    }
  }
  return 0;
}

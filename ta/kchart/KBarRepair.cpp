#include "ta/kchart/KBarRepair.h"

#include <algorithm>

#include "config/ValueTests.h"

int RepairDisplayBars(KBar* bars, int count, int symbolType, int subType) {
  if (bars == nullptr || count <= 0) return 1;
  const auto validPrice = [&](std::int32_t v) { return IsValidFieldValue(v, symbolType, subType) != FALSE; };
  // The price a bar without an open takes: the close before it, at first the first valid close of the window.
  std::int32_t fill = 0;
  for (int i = 0; i < count; ++i) {
    if (IsPositiveValue(bars[i].date) && validPrice(bars[i].close)) {
      fill = bars[i].close;
      break;
    }
  }
  bool noVolume = true;
  for (int i = 0; i < count; ++i) {
    KBar& b = bars[i];
    if (!IsPositiveValue(b.date)) {
      noVolume = false;
      continue;
    }
    if (!validPrice(b.open)) b.open = fill;
    if (!validPrice(b.close)) b.close = b.open;
    if (!validPrice(b.high)) b.high = b.close;
    b.high = std::max({b.open, b.high, b.low, b.close});
    if (!validPrice(b.low)) b.low = b.close;
    b.low = std::min({b.open, b.high, b.low, b.close});
    if (!IsValidDoubleValue(b.volume)) b.volume = 0;
    if (b.volume != 0) noVolume = false;
    fill = b.close;
  }
  return noVolume ? 0 : 1;
}

int TicksToBarRecords(const KVHistTick* ticks, int count, KBar* out) {
  if (ticks == nullptr || out == nullptr || count < 1) return 0;
  for (int i = 0; i < count; ++i) {
    const KVHistTick& t = ticks[i];
    KBar b;
    b.date = t.date;
    b.tradingDate = t.tradingDate;
    b.time = t.time;
    b.open = b.high = b.low = b.close = t.price;
    b.sequence = t.sequence;
    b.volume = t.volume == kMissingDouble ? 0 : t.volume;
    out[i] = b;
  }
  return count;
}

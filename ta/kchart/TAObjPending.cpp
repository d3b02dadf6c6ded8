// Bodies of chart-object operations that one part of the chart needs before the file that owns them exists;
// each is moved to its own file when that file is written.
#include "ta/kchart/TAObj.h"

#include <algorithm>
#include <array>
#include <memory>

// ---- c31read's cursor read-outs: the time boundaries the compact time labels choose their kind by (owner:
// c31read) ----
bool CTAObj::CountTimeBoundaries(std::array<int, kTimeBoundaryKinds>& counts) const {
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr) return false;
  const int end = std::min(set->GetStart() + set->GetCount(), set->GetFilledCount());
  int day = 0, hour = -1;
  std::array<int, 4> lastMinute{-1, -1, -1, -1};  // of the 30-, 15-, 5-minute marks and the minute changes
  const int marks[3] = {30, 15, 5};
  for (int i = std::max(set->GetStart(), 0); i < end; ++i) {
    const KBar& bar = bars[i];
    if (bar.date <= 0 || bar.open <= 0 || bar.high <= 0 || bar.low <= 0 || bar.close <= 0) continue;
    const int date = bar.tradingDate >= 1 ? bar.tradingDate : bar.date;
    if (date != day) {
      counts[1] += 1;
      if (date / 100 % 100 != day / 100 % 100) counts[0] += 1;
      day = date;
      continue;
    }
    if (bar.time == -1) continue;
    const int h = bar.time / 10000, m = bar.time / 100 % 100;
    if (h != hour) {
      counts[2] += 1;
      hour = h;
    }
    for (int k = 0; k < 3; ++k) {
      if (m % marks[k] == 0 && m != lastMinute[static_cast<size_t>(k)]) {
        counts[static_cast<size_t>(3 + k)] += 1;
        lastMinute[static_cast<size_t>(k)] = m;
      }
    }
    if (m != lastMinute[3]) {
      counts[6] += 1;
      lastMinute[3] = m;
    }
  }
  return true;
}

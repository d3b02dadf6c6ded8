#pragma once
// Bar windows for the chart object's tests: a seeded random walk of daily bars on weekdays, and a window of it
// put into a chart object the way the loading hands it over (the main data set and the display bars).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "data/HistData.h"
#include "ext/symbols/KBarRecord.h"
#include "ta/kchart/BarWindowNumbers.h"
#include "ta/kchart/TAObj.h"

// n daily bars from `firstDay` (YYYYMMDD) on, weekdays only; prices in integer units around `base`.
inline std::vector<KBar> MakeWalkBars(int n, std::uint32_t seed, int firstDay = 20230102, int base = 10000) {
  using namespace std::chrono;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> move(-60, 60), wick(0, 40), volume(100, 5000);
  sys_days day{year_month_day(year(firstDay / 10000), month(static_cast<unsigned>(firstDay / 100 % 100)),
                              std::chrono::day(static_cast<unsigned>(firstDay % 100)))};
  std::vector<KBar> bars;
  int close = base;
  while (static_cast<int>(bars.size()) < n) {
    const weekday wd{day};
    if (wd != Saturday && wd != Sunday) {
      const year_month_day ymd(day);
      KBar bar;
      bar.date = bar.tradingDate = static_cast<int>(ymd.year()) * 10000 +
                                   static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
                                   static_cast<int>(static_cast<unsigned>(ymd.day()));
      bar.open = close;
      close = std::max(100, close + move(random));
      bar.close = close;
      bar.high = std::max(bar.open, bar.close) + wick(random);
      bar.low = std::min(bar.open, bar.close) - wick(random);
      bar.volume = volume(random);
      bars.push_back(bar);
    }
    day += days(1);
  }
  return bars;
}

// The window records of bars[offset ...]: the lead and shown bars, then empty slots.
inline std::vector<KBar> WindowRecords(const std::vector<KBar>& bars, int offset, const BarWindowNumbers& numbers) {
  std::vector<KBar> records(static_cast<size_t>(numbers.RecordCount()));
  const int filled = std::min(numbers.DataCount(), static_cast<int>(bars.size()) - offset);
  for (int i = 0; i < filled; ++i) records[static_cast<size_t>(i)] = bars[static_cast<size_t>(offset + i)];
  return records;
}

// Replaces the chart's main data set and display bars by a window of the bars starting at bars[offset].
inline void SetBarWindow(CTAObj& obj, const std::vector<KBar>& bars, int offset, const BarWindowNumbers& numbers) {
  const std::vector<KBar> records = WindowRecords(bars, offset, numbers);
  auto set = std::make_shared<CHistData>(0, std::string(), kHistKindBar, numbers.slotCount, numbers.shownCount,
                                         numbers.leadCount, numbers.backShiftCount, numbers.forwardCount,
                                         records.data());
  int index = -1;
  obj.FindDataSet(0, std::string(), &index);
  if (index >= 0) {
    obj.m_dataSets[static_cast<size_t>(index)] = set;
  } else {
    obj.m_dataSets.insert(obj.m_dataSets.begin(), set);
  }
  const KBar* array = static_cast<const KBar*>(set->GetDataArray());
  obj.m_displayBars.assign(array, array + set->GetCapacity());
  obj.m_barCount = obj.m_histCount = offset + numbers.DataCount();
}

// Replaces (or adds) the server data set of a type: records of `values` values (1 to 4) lined up with the
// window, the entry of every bar whose index is a multiple of `gap` missing (a zero record).
inline void SetServerWindow(CTAObj& obj, int type, const std::vector<KBar>& bars, int offset,
                            const BarWindowNumbers& numbers, int values, int gap) {
  const int records = numbers.RecordCount();
  const int filled = std::min(numbers.DataCount(), static_cast<int>(bars.size()) - offset);
  std::vector<QuoteTARecord> entries(static_cast<size_t>(records));
  for (int i = 0; i < filled; ++i) {
    const int b = offset + i;
    if (gap > 0 && b % gap == 0) continue;
    QuoteTARecord& e = entries[static_cast<size_t>(i)];
    e.date = bars[static_cast<size_t>(b)].date;
    for (int j = 0; j < 4; ++j) e.value[j] = (b % 37) * 10.0 + j - 150.0;
  }
  // Packed to the record size of the kind (8 bytes of date, then the values).
  const size_t size = sizeof(double) * static_cast<size_t>(values + 1);
  std::vector<std::uint8_t> packed(size * static_cast<size_t>(records));
  for (int i = 0; i < records; ++i) {
    std::memcpy(&packed[size * static_cast<size_t>(i)], &entries[static_cast<size_t>(i)], size);
  }
  auto set = std::make_shared<CHistData>(type, std::string(), values + 1, numbers.slotCount, numbers.shownCount,
                                         numbers.leadCount, numbers.backShiftCount, numbers.forwardCount,
                                         packed.data());
  int index = -1;
  obj.FindDataSet(type, std::string(), &index);
  if (index >= 0) {
    obj.m_dataSets[static_cast<size_t>(index)] = set;
  } else {
    obj.m_dataSets.push_back(set);
  }
}

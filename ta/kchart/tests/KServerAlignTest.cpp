/*
 * Checks how server records, sorted by date, are lined up with chart bars so that each bar gets
 * one fixed-size record or a zeroed one. Helpers build day bars and matching entries, and Align
 * passes both as raw bytes to AlignServerRecords and turns the returned bytes back into entries.
 * The tests then compare dates and values bar by bar for gaps, older history, undated entries,
 * weekly bars and empty input.
 */
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KServerAlign.h"

namespace {

constexpr int kAlignDaily = 8;
constexpr int kAlignWeekly = 9;
constexpr int kRecord16 = 16;

// The date sits in the first four bytes and reserved fills the next four, so value starts at byte
// 8 and a record is 16 bytes, the stride given to AlignServerRecords.
struct AlignEntry {
  std::int32_t date;
  std::int32_t reserved;
  double value;
};
static_assert(sizeof(AlignEntry) == kRecord16);

// Consecutive calendar days from a start, as day bars.
std::vector<KBar> AlignDayBars(int firstDay, int count) {
  using namespace std::chrono;
  // Splits a yyyymmdd number, so 20240110 gives 2024, 1 and 10. Counting in sys_days lets the
  // daily step cross month ends and 29 February correctly.
  sys_days day{year_month_day(year(firstDay / 10000), month(static_cast<unsigned>(firstDay / 100 % 100)),
                              std::chrono::day(static_cast<unsigned>(firstDay % 100)))};
  std::vector<KBar> bars(static_cast<size_t>(count));
  for (KBar& b : bars) {
    const year_month_day ymd(day);
    b.date = b.tradingDate = static_cast<int>(ymd.year()) * 10000 + static_cast<int>(unsigned(ymd.month())) * 100 +
                             static_cast<int>(unsigned(ymd.day()));
    day += days(1);
  }
  return bars;
}

std::vector<AlignEntry> AlignEntriesFor(const std::vector<KBar>& bars, int skipEvery, int olderEntries) {
  std::vector<AlignEntry> entries;
  // Older entries are plain integer steps from 20000101, so 400 of them end at 20000500 and not
  // all are calendar dates. They only need to ascend and stay below the bars' dates; their
  // negative values would expose a wrong match.
  for (int i = 0; i < olderEntries; ++i) entries.push_back({20000101 + i, 0, -1.0 - i});
  for (size_t i = 0; i < bars.size(); ++i) {
    // With skipEvery 20, bars 3, 23, 43 and so on get no entry. Testing for 0 first also avoids a
    // modulo by zero.
    if (skipEvery > 0 && i % static_cast<size_t>(skipEvery) == 3) continue;
    // 20240110 gives the value 110. Within the 300 days used below no two dates share a value, so
    // a record from the wrong day shows up here too.
    entries.push_back({bars[i].date, 0, static_cast<double>(bars[i].date % 1000)});
  }
  return entries;
}

std::vector<AlignEntry> Align(const std::vector<AlignEntry>& entries, const std::vector<KBar>& bars, int freq) {
  const std::vector<std::uint8_t> out =
      AlignServerRecords(reinterpret_cast<const std::uint8_t*>(entries.data()), static_cast<int>(entries.size()),
                         kRecord16, bars.data(), static_cast<int>(bars.size()), freq,
                         [freq](int entry, int bar) { return IsSameDayWeekMonthBar(freq, entry, bar); });
  std::vector<AlignEntry> aligned(bars.size());
  EXPECT_EQ(out.size(), bars.size() * kRecord16);
  // A wrong size is reported above without ending the function, so the copy must be guarded; the
  // entries then stay zero.
  if (out.size() == bars.size() * kRecord16) std::memcpy(aligned.data(), out.data(), out.size());
  return aligned;
}

// Missing days leave their bars zero and every later bar still finds its entry, whether the series starts
// with the window or long before it (the search then bisects).
TEST(KServerAlignTest, DaysWithoutAnEntryStayZeroAndLaterBarsFindTheirs) {
  const std::vector<KBar> bars = AlignDayBars(20240110, 300);
  for (int older : {0, 3, 400}) {
    for (int skip : {0, 2, 20}) {
      const std::vector<AlignEntry> entries = AlignEntriesFor(bars, skip, older);
      std::map<int, double> reference;
      for (const AlignEntry& e : entries) reference[e.date] = e.value;
      const std::vector<AlignEntry> aligned = Align(entries, bars, kAlignDaily);
      for (size_t i = 0; i < bars.size(); ++i) {
        const auto it = reference.find(bars[i].date);
        if (it == reference.end()) {
          EXPECT_EQ(aligned[i].date, 0) << "older " << older << " skip " << skip << " bar " << i;
          EXPECT_EQ(aligned[i].value, 0.0);
        } else {
          EXPECT_EQ(aligned[i].date, bars[i].date) << "older " << older << " skip " << skip << " bar " << i;
          EXPECT_EQ(aligned[i].value, it->second);
        }
      }
    }
  }
}

TEST(KServerAlignTest, UndatedEntriesAndEmptySlotsGetNothing) {
  std::vector<KBar> bars = AlignDayBars(20240301, 6);
  bars[5] = KBar{};  // an empty future slot
  // The value 9 marks entries without a usable date, placed before and between good ones. It must
  // reach no bar, not even the empty slot, and must not stop the search for later dates.
  const std::vector<AlignEntry> entries = {{0, 0, 9}, {20240301, 0, 1}, {-5, 0, 9}, {20240303, 0, 3},
                                           {20240304, 0, 4}, {20240305, 0, 5}};
  const std::vector<AlignEntry> aligned = Align(entries, bars, kAlignDaily);
  const double expected[] = {1, 0, 3, 4, 5, 0};
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(aligned[i].value, expected[i]) << i;
}

// A weekly series gives each week's last record; a week the series lacks stays zero.
TEST(KServerAlignTest, WeeklyEntriesFallIntoTheirWeeks) {
  std::vector<KBar> bars(4);
  const int fridays[] = {20240105, 20240112, 20240119, 20240126};
  for (size_t i = 0; i < bars.size(); ++i) bars[i].date = fridays[i];
  // Thursday 4 January belongs to the bar of Friday the 5th and Wednesday the 17th to that of the
  // 19th; nothing falls in the week of the 12th.
  const std::vector<AlignEntry> entries = {{20240104, 0, 1}, {20240117, 0, 3}, {20240126, 0, 4}};
  const std::vector<AlignEntry> aligned = Align(entries, bars, kAlignWeekly);
  const double expected[] = {1, 0, 3, 4};
  for (size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(aligned[i].value, expected[i]) << i;
}

TEST(KServerAlignTest, NoEntriesGiveZeroedRecordsAndNoBarsNothing) {
  const std::vector<KBar> bars = AlignDayBars(20240301, 3);
  const std::vector<AlignEntry> aligned = Align({}, bars, kAlignDaily);
  for (const AlignEntry& e : aligned) EXPECT_EQ(e.date, 0);
  EXPECT_TRUE(AlignServerRecords(nullptr, 0, kRecord16, bars.data(), 0, kAlignDaily, {}).empty());
}

}  // namespace

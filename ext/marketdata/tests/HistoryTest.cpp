// The service's history: bars of every frequency before today, announced once on their first request, the
// analysis series by type and text, the data index of a date, and K signals as database items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimClock.h"

namespace {

// Requests bars and analysis series for symbols of a market the tests move by hand, and compares
// them with each other rather than with stored figures; the daily bars, frequency 8, are the
// yardstick for the rest. Data comes back from the call itself, while its announcement reaches
// ArrivalWnd as a message, so tests that count announcements call Drain first. The fixture resets
// the market before and after each test, which keeps one test's fetched history from counting as
// already announced in the next.
struct Arrival {
  int type = 0;
  std::string id;
  int first = 0;
  int second = 0;
  std::string text;
};

// Collects the two kinds of history notice and drops the others after pulling them. The field read
// into first holds the frequency in a notice for bars, but the analysis type in one for a series;
// second and text are filled for a series only.
class ArrivalWnd : public CWnd {
 public:
  std::vector<Arrival> got;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    std::vector<BYTE> payload(HQ_NOTIFY_SIZE);
    Arrival a;
    if (!HQGetNotify(lParam, payload.data(), &a.type, wParam)) return 0;
    if (a.type != HQ_NOTIFY_HIST_DATA && a.type != HQ_NOTIFY_TA_DATA) return 0;
    a.id = reinterpret_cast<const char*>(payload.data());
    std::memcpy(&a.first, payload.data() + HQ_OFS_HIST_FREQ, 4);
    if (a.type == HQ_NOTIFY_TA_DATA) {
      std::memcpy(&a.second, payload.data() + HQ_OFS_TA_FREQ, 4);
      a.text = reinterpret_cast<const char*>(payload.data() + HQ_OFS_TA_TEXT);
    }
    got.push_back(a);
    return 0;
  }
};

// Set-up order matters: the market is reset, then the window is created, then HQSInit gets its
// handle. Tear-down ends the session before it destroys the window.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(3);
    HQServerOK();
    ASSERT_TRUE(wnd.CreateHidden("HQHistTest"));
    ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
  }
  void TearDown() override {
    HQSFini();
    if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
    HQTestReset(3);
  }
  // Gives up after five seconds without reporting it, so a stuck notice shows as a wrong count in
  // the test that called.
  void Drain() { PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000); }
  ArrivalWnd wnd;
};

TEST_F(HistoryTest, TheFirstRequestOfASymbolAndFrequencyIsAnnouncedOnce) {
  std::vector<HQHistBar> day, again, week;
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &day));
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &again));
  ASSERT_TRUE(HQGetHistBars("2330.TW", 9, &week));
  std::vector<HQTARecord> records;
  int values = 0;
  ASSERT_TRUE(HQGetTASeries("2330.TW", 1, 8, "", &records, &values));
  ASSERT_TRUE(HQGetTASeries("2330.TW", 1, 8, "", &records, &values));
  // Five requests lie behind this point, two of them repeats, which leaves three notices: bars of
  // frequency 8, bars of frequency 9 and series type 1 at frequency 8.
  Drain();
  ASSERT_EQ(wnd.got.size(), 3u);
  EXPECT_EQ(wnd.got[0].type, HQ_NOTIFY_HIST_DATA);
  EXPECT_EQ(wnd.got[0].id, "2330.TW");
  EXPECT_EQ(wnd.got[0].first, 8);
  EXPECT_EQ(wnd.got[1].first, 9);
  EXPECT_EQ(wnd.got[2].type, HQ_NOTIFY_TA_DATA);
  EXPECT_EQ(wnd.got[2].first, 1);
  EXPECT_EQ(wnd.got[2].second, 8);
  EXPECT_EQ(day.size(), again.size());
  ASSERT_FALSE(day.empty());
  // Five years of 250 trading days, 1250 bars.
  EXPECT_EQ(day.size(), static_cast<size_t>(5 * 250));
  // A reset market is fetched (and announced) again.
  HQTestReset(3);
  // After a reset the session is started again with the same window, and the old notices are
  // cleared, so that the one notice counted below belongs to the new request.
  HQServerOK();
  ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
  wnd.got.clear();
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &day));
  Drain();
  EXPECT_EQ(wnd.got.size(), 1u);
}

// A new trading day fetches the history again, announced again, and yesterday is history now.
TEST_F(HistoryTest, ANewTradingDayFetchesAndAnnouncesAgain) {
  HQTestSetRate(5);
  // The first day needs trades of its own, since its bar is the one expected at the end of the
  // history after the day changes.
  HQTestAdvance(30 * 60 * 1000);  // trades on the first day
  std::vector<HQHistBar> before, after;
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &before));
  const int firstDay = HQGetTradingDate("2330.TW");
  HQTestSetRate(0);
  // A full day, 86,400,000 ms, carries the clock into the next trading day; the check that follows
  // makes sure of it before the history is asked for again.
  HQTestAdvance(24 * 3600 * 1000);
  ASSERT_GT(HQGetTradingDate("2330.TW"), firstDay);
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &after));
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &after));
  Drain();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back().date, firstDay);
  int announced = 0;
  for (const Arrival& a : wnd.got) announced += a.type == HQ_NOTIFY_HIST_DATA ? 1 : 0;
  // Three requests, two notices: one for each trading day, none for the repeat on the second day.
  EXPECT_EQ(announced, 2);
}

// Every history frequency's bars end before today and are the day bars (or one-minute bars) regrouped.
TEST_F(HistoryTest, EveryFrequencyIsTheDaysOrMinutesRegrouped) {
  std::vector<HQHistBar> days;
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &days));
  struct Row {
    int code;
    int (*key)(int);
  };
  // Each key maps a date to a number shared by its whole period. For 20260515 the quarter key is
  // 20260 + (5 - 1) / 3 = 20261, and for 20260715 the half-year key is 20260 + (7 - 1) / 6 =
  // 20261. Frequency 9 has no key, so its bar count is not checked.
  const Row rows[] = {{9, nullptr}, {10, [](int d) { return d / 100; }}, {14, [](int d) { return d / 10000 * 10 + (d / 100 % 100 - 1) / 3; }},
                      {15, [](int d) { return d / 10000 * 10 + (d / 100 % 100 - 1) / 6; }}, {16, [](int d) { return d / 10000; }},
                      {26, [](int d) { return d / 100; }}};
  for (const Row& row : rows) {
    std::vector<HQHistBar> bars;
    ASSERT_TRUE(HQGetHistBars("2330.TW", row.code, &bars)) << row.code;
    double volume = 0;
    for (const HQHistBar& b : bars) volume += b.volume;
    double dayVolume = 0;
    for (const HQHistBar& d : days) dayVolume += d.volume;
    // Regrouping must neither lose nor repeat a day: the volumes add up to the same total,
    // compared without tolerance, and the first open and last close stay those of the daily bars.
    EXPECT_EQ(volume, dayVolume) << row.code;
    EXPECT_EQ(bars.back().close, days.back().close) << row.code;
    EXPECT_EQ(bars.front().open, days.front().open) << row.code;
    if (row.key != nullptr) {
      std::map<int, int> periods;
      // Only the number of distinct keys matters; it is the number of periods the days touch, and
      // so the number of bars expected.
      for (const HQHistBar& d : days) periods[row.key(d.date)]++;
      EXPECT_EQ(bars.size(), periods.size()) << row.code;
    }
  }
  // Quarters, half-years and years are dated by the last day of the period, the running one too.
  const int kPeriodMonths[][2] = {{14, 3}, {15, 6}, {16, 12}};
  for (const auto& [code, months] : kPeriodMonths) {
    std::vector<HQHistBar> bars;
    ASSERT_TRUE(HQGetHistBars("2330.TW", code, &bars));
    for (const HQHistBar& b : bars) {
      // A date is the last of its month when the day after it is a first. For 20260331 the next
      // day is 20260401, and month 3 divides by 3, so it can close a quarter.
      const int next = CSimClock::DateOfDay(CSimClock::DayNumber(b.date) + 1);
      EXPECT_EQ(b.date / 100 % 100 % months, 0) << code << " " << b.date;
      EXPECT_EQ(next % 100, 1) << code << " " << b.date;
    }
    // The running period is dated by its end, which may lie after the newest daily bar.
    EXPECT_GE(bars.back().date, days.back().date) << code;
  }
  // Minute codes: the service's own lengths are stamped by their end, the others by their start.
  std::vector<HQHistBar> five, ten;
  ASSERT_TRUE(HQGetHistBars("2330.TW", 3, &five));
  ASSERT_TRUE(HQGetHistBars("2330.TW", 4, &ten));
  EXPECT_TRUE(HQIsServerFreq(3));
  EXPECT_FALSE(HQIsServerFreq(4));
  // The day's first five-minute bar, from 9:00, carries its end, 90500; the first ten-minute bar
  // carries its start, 90000.
  EXPECT_EQ(five.front().time, 90500);
  EXPECT_EQ(ten.front().time, 90000);
  EXPECT_EQ(five.back().date, days.back().date);
  // Today is not part of the history, so the trading date lies after the newest bar.
  EXPECT_GT(HQGetTradingDate("2330.TW"), days.back().date);
  EXPECT_EQ(HQGetTradingDate("NOPE.TW"), 0);
  EXPECT_EQ(five.back().close, days.back().close);
  EXPECT_FALSE(HQGetHistBars("2330.TW", 1, &five));
  EXPECT_FALSE(HQGetHistBars("NOPE.TW", 8, &five));
  HQTestSetFail(HQOp::GetHistory, true);
  EXPECT_FALSE(HQGetHistBars("2330.TW", 8, &five));
}

TEST_F(HistoryTest, AnalysisSeriesFollowTheSymbolsKindAndTheFrequency) {
  int values = 0;
  EXPECT_TRUE(HQIsTASupported("2330.TW", 1, 8, &values));
  // The count tells how many values each record of the series carries, and it depends on the
  // analysis type: 4 for type 1 here, 3 for type 5 below.
  EXPECT_EQ(values, 4);
  EXPECT_FALSE(HQIsTASupported("2330.TW", 1, 3, &values));  // intraday: none
  EXPECT_FALSE(HQIsTASupported("2330.TW", 17, 8, &values));  // breadth: indices only
  EXPECT_TRUE(HQIsTASupported("TSE.TW", 17, 8, &values));
  std::vector<HQTARecord> daily, weekly;
  ASSERT_TRUE(HQGetTASeries("2330.TW", 5, 8, "", &daily, &values));
  ASSERT_TRUE(HQGetTASeries("2330.TW", 5, 9, "", &weekly, &values));
  EXPECT_EQ(values, 3);
  EXPECT_LT(weekly.size(), daily.size());
  // The text-keyed types serve the entries of their information tables.
  for (const auto& [type, table] : {std::pair{41, 8}, std::pair{57, 10}, std::pair{58, 11}, std::pair{63, 24}}) {
    HQTextRows entries;
    ASSERT_TRUE(HQGetInfoData(table, &entries)) << table;
    ASSERT_FALSE(entries.empty());
    std::vector<HQTARecord> records;
    // The third column of the table's first row is the text that selects the series.
    EXPECT_TRUE(HQGetTASeries("2330.TW", type, 8, entries[0][2], &records, &values)) << type;
    EXPECT_FALSE(records.empty()) << type;
  }
  // The last weekly record is the last daily one.
  EXPECT_EQ(weekly.back().date, daily.back().date);
  // The newest week runs up to the newest day, so the last of type 5's three values must agree at
  // both frequencies.
  EXPECT_EQ(weekly.back().value[2], daily.back().value[2]);
}

TEST_F(HistoryTest, DataIndexOfADateAndAdjustedData) {
  std::vector<HQHistBar> days;
  ASSERT_TRUE(HQGetHistBars("2330.TW", 8, &days));
  const LPARAM symbol = HQGetSymbol("2330.TW");
  // The index counts from the oldest bar, as the vector does. A date outside the history and a
  // symbol of 0 both give -1.
  EXPECT_EQ(HQGetDataIndexByDate(symbol, 8, days[100].date, 0, 0), 100);
  EXPECT_EQ(HQGetDataIndexByDate(symbol, 8, 19990101, 0, 0), -1);
  EXPECT_EQ(HQGetDataIndexByDate(0, 8, days[100].date, 0, 0), -1);
  int with = 0, without = 0;
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2303.TW", "2412.TW", "TSE.TW"}) {
    const bool adjusted = HQIsAdjustDataAvailable(id);
    (adjusted ? with : without)++;
    std::vector<HQHistBar> plain, adj;
    // Symbols without adjusted data are counted and then passed over. For the others frequency 11
    // is compared with the plain daily bars of frequency 8.
    if (!adjusted || !HQGetHistBars(id, 8, &plain) || !HQGetHistBars(id, 11, &adj)) continue;
    // Adjustment changes the old prices and leaves the newest close as it was traded.
    EXPECT_NE(plain.front().close, adj.front().close) << id;
    EXPECT_EQ(plain.back().close, adj.back().close) << id;
  }
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
}

TEST_F(HistoryTest, KSignalsAreDatabaseItems) {
  int withSignals = 0;
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2303.TW", "2412.TW", "2882.TW", "2002.TW"}) {
    HQTextRows rows;
    // A symbol may have no signals, so a refused request or an empty answer is allowed; at least
    // one of the seven must have some, and each row has five columns.
    if (!HQGetDBItems(id, HQ_DB_K_SIGNALS, "", &rows)) continue;
    if (!rows.empty()) ++withSignals;
    for (const auto& row : rows) ASSERT_EQ(row.size(), 5u);
  }
  EXPECT_GT(withSignals, 0);
}

}  // namespace

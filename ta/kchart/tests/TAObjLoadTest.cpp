// The chart object's history loading and bar window over the simulated market: the frequency in use, the
// history code, the real-time entitlement, the window numbers, the loaded window against the market's own bars,
// re-applying and re-dimensioning, the reset's withdrawals and the display bars.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "data/AppHooks.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQHistory.h"
#include "ta/kchart/tests/PinnedTimeZone.h"
#include "ta/kchart/tests/TAObjFixture.h"
#include "testsupport/ScopedGlobal.h"

namespace {

constexpr int kLoadTestTick = 1;
constexpr int kLoadTestFiveMinutes = 3;
constexpr int kLoadTestThreeMinutes = 18;
constexpr int kLoadTestWeekly = 9;
constexpr int kLoadTestMonthly = 10;
constexpr int kLoadTestAdjustedDaily = 11;
constexpr int kLoadTestAllBars = 100000;

// The market's bars of a symbol and frequency at the symbol's decimals, oldest first.
std::vector<KBar> MarketBars(const std::string& id, int freq, int decimals) {
  std::vector<HQHistBar> got;
  // A failed call is recorded without stopping, since a fatal assertion cannot be used in a
  // function that returns a value. The caller's check on the number of bars then stops the test.
  EXPECT_TRUE(HQGetHistBars(id, freq, &got)) << id << " " << freq;
  // The market quotes prices as decimal numbers and the window holds whole numbers: with two
  // decimals 123.45 becomes 12345.
  const double scale = std::pow(10.0, decimals);
  std::vector<KBar> bars;
  for (const HQHistBar& h : got) {
    KBar b;
    b.date = h.date;
    b.time = h.time;
    // Rounds instead of cutting, because the product can fall just below the whole number: 1.15 *
    // 100 is 114.99999999999999 in a double and would be cut to 114.
    b.open = static_cast<int>(std::llround(h.open * scale));
    b.high = static_cast<int>(std::llround(h.high * scale));
    b.low = static_cast<int>(std::llround(h.low * scale));
    b.close = static_cast<int>(std::llround(h.close * scale));
    b.volume = h.volume;
    bars.push_back(b);
  }
  return bars;
}

// The pointer leads into the main data set and does not keep it alive. Fetch it again after a call
// that may replace the set, such as ResizeWindow. Null means there is no main set.
const KBar* WindowBars(const CTAObj& obj) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  return main ? static_cast<const KBar*>(main->GetDataArray()) : nullptr;
}

// Sets the login's user values for the test's lifetime.
class UserValues {
 public:
  // The callback keeps its own copy of the value and answers an empty string for other names. The
  // other two hooks stay empty.
  explicit UserValues(std::string realtime) {
    SetDataAppHooks({[realtime](const std::string& name) { return name == "REALTIMEEXCHAUTH" ? realtime : ""; },
                     {},
                     {}});
  }
  // Clears the hooks instead of restoring earlier ones, so two of these objects must not overlap:
  // the inner one would take the outer one's values away.
  ~UserValues() { ClearDataAppHooks(); }
};

TEST(TAObjLoadNumbersTest, RecordAndDataCountsOfTheWindowNumbers) {
  struct Row {
    BarWindowNumbers numbers;
    int records;
    int data;
  };
  // Records are slots plus lead bars, or the data count if that is larger; data is shown plus lead
  // plus the fifth number. {100, 60, 30, 0, 50} has 60 + 30 + 50 = 140 data bars, more than the
  // 130 of its slots and lead, so the records grow to 140. The fourth number, 26 in the third row,
  // changes neither count.
  const Row kRows[] = {
      {{100, 60, 30, 0, 0}, 130, 90},  {{100, 60, 30, 0, 50}, 140, 140}, {{100, 60, 30, 26, 0}, 130, 90},
      {{100, 100, 0, 0, 0}, 100, 100}, {{0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Row& r : kRows) {
    EXPECT_EQ(r.numbers.RecordCount(), r.records) << r.numbers.slotCount << " " << r.numbers.forwardCount;
    EXPECT_EQ(r.numbers.DataCount(), r.data) << r.numbers.slotCount << " " << r.numbers.forwardCount;
  }
}

TEST(TAObjLoadAuthTest, RealtimeEntitlementListsExchangeSeven) {
  struct Row {
    const char* value;
    BOOL granted;
  };
  // The value is a comma-separated list whose entries must equal 7 as a whole, with blanks around
  // them ignored. The 7 inside 17, 70 or x7 does not count.
  const Row kRows[] = {{"3,7", TRUE}, {"7", TRUE}, {"17,70", FALSE}, {"", FALSE}, {"1, 7 ,20", TRUE}, {"x7", FALSE}};
  for (const Row& r : kRows) {
    // Lives for one row, so the hooks are gone again when the check after the loop runs.
    UserValues values(r.value);
    EXPECT_EQ(CTAObj::HasRealtimeExchAuth(), r.granted) << r.value;
  }
  EXPECT_FALSE(CTAObj::HasRealtimeExchAuth()) << "no application hooks";
}

class TAObjLoadTest : public TAObjFixture<> {
 protected:
  // Opens the chart and brings the key's ticks up to the market, as the chart window does before loading.
  void OpenWithTicks(const std::string& symbol = kTAObjStock, int freq = kTAObjDaily) {
    Open(symbol, freq);
    key.UpdateTick(kLoadTestTick, 0, 0);
  }
};

TEST_F(TAObjLoadTest, FrequencyInUse) {
  CTAObj bare;
  EXPECT_EQ(bare.GetFreq(nullptr), kTAObjDaily) << "no mode data";
  // Adjusted codes need adjusted data; one stock of the market has it, one has not.
  std::string withAdjusted, withoutAdjusted;
  // Sorts the candidates by whether adjusted data exists; the last one of each kind is kept. Both
  // kinds are needed, as the two checks below the loop demand.
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2303.TW", "2412.TW"})
    (HQIsAdjustDataAvailable(id) ? withAdjusted : withoutAdjusted) = id;
  ASSERT_FALSE(withAdjusted.empty());
  ASSERT_FALSE(withoutAdjusted.empty());
  // The settings ask for code 11 but the stock has no adjusted data, so the chart falls back to
  // plain daily, code 8.
  Open(withoutAdjusted, kLoadTestAdjustedDaily);
  EXPECT_EQ(obj.GetFreq(&key), kTAObjDaily);
  EXPECT_EQ(obj.GetFreq(nullptr), kLoadTestAdjustedDaily) << "without a symbol the settings' code stands";
  // Sets up the key alone, without Open, so the settings still hold the adjusted code from above.
  ASSERT_TRUE(key.Setup(withAdjusted, 0, nullptr, "", 1, 0));
  EXPECT_EQ(obj.GetFreq(&key), kLoadTestAdjustedDaily);
  // A tick chart whose main chart type cannot draw ticks shows days.
  modeData.SetFreq(kLoadTestTick);
  EXPECT_EQ(obj.GetFreq(&key), kLoadTestTick);
  modeData.GetMainParam(kLoadTestTick)->SetChartType(4);
  EXPECT_EQ(obj.GetFreq(&key), kTAObjDaily);
  // Put back before the Hong Kong checks: with type 4 left in place they would get days for the
  // chart type and say nothing about the entitlement.
  modeData.GetMainParam(kLoadTestTick)->SetChartType(1);
  // Hong Kong securities show ticks only with the real-time entitlement to exchange 7.
  ASSERT_TRUE(key.Setup("0700.HK", 0, nullptr, "", 1, 0));
  {
    // The entitlement check applies to symbols found in the symbol table, which is reached through
    // the global manager. The fixture's manager stands in for it within this block.
    ScopedGlobal<CStockMgr*> stockMgr(g_pStockMgr, &mgr);
    {
      // Holds 17 but not 7, so the daily fallback also shows that entries are compared whole.
      UserValues values("1,17");
      EXPECT_EQ(obj.GetFreq(&key), kTAObjDaily);
    }
    {
      UserValues values("1,7");
      EXPECT_EQ(obj.GetFreq(&key), kLoadTestTick);
    }
  }
  // Neither the manager nor the user values are in place any more. Ticks are shown although no
  // entitlement is present, so the restriction depends on finding the symbol.
  EXPECT_EQ(obj.GetFreq(&key), kLoadTestTick) << "a symbol the symbol table does not know";
}

// With ShowTSEKData a type-1 stock's day-based history comes in the exchange's own codes, and a reset that
// withdraws takes those registrations back.
TEST_F(TAObjLoadTest, ExchangeOwnBarsAreAskedAndWithdrawn) {
  Open();
  ScopedSetting<BYTE> exchangeBars([] { return g_pSysParam->GetShowTSEKData(); },
                                   [](const BYTE& shown) { g_pSysParam->SetShowTSEKData(shown); }, 1);
  // Daily 8 turns into 24 and code 16 into 29. Five-minute bars are not day-based and keep their
  // code, and without a key there is no stock type to judge by, so the code stays.
  EXPECT_EQ(CTAObj::GetDataFreq(&key, kTAObjDaily), 24);
  EXPECT_EQ(CTAObj::GetDataFreq(&key, 16), 29);
  EXPECT_EQ(CTAObj::GetDataFreq(&key, kLoadTestFiveMinutes), kLoadTestFiveMinutes);
  EXPECT_EQ(CTAObj::GetDataFreq(nullptr, kTAObjDaily), kTAObjDaily);
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 300, FALSE), 1);
  ASSERT_TRUE(obj.PrepareWindow(&key, {100, 60, 30, 0, 0}, 0, FALSE));
  // The settings still say daily, but the bars counted are those registered under the exchange's
  // code 24.
  EXPECT_EQ(obj.m_histCount, key.GetHistDataCount(24));
  obj.ResetData(&key, FALSE);
  // The return value serves as the probe for whether code 24 was still registered. The call also
  // removes it, so the history has to be loaded again before the withdrawing reset can be tested.
  EXPECT_TRUE(key.RemoveHistDataType(24)) << "the key asked for code 24 and kept it without the withdraw flag";
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 300, FALSE), 1);
  ASSERT_TRUE(obj.PrepareWindow(&key, {100, 60, 30, 0, 0}, 0, FALSE));
  obj.ResetData(&key, TRUE);
  EXPECT_FALSE(key.RemoveHistDataType(24)) << "withdrawn by the reset";
  EXPECT_TRUE(obj.m_dataSets.empty());
  EXPECT_EQ(obj.GetBarCount(), 0);
  // -1 is the mark for a window without real-time bars, as 0 would be a valid position.
  EXPECT_EQ(obj.m_rtWindowFirst, -1);
}

// The window of a day, week, month and minute chart holds the market's own bars up to today's, which follow
// them (or are merged into the period they close).
TEST_F(TAObjLoadTest, LoadedWindowHoldsTheMarketsBars) {
  for (int freq : {kTAObjDaily, kLoadTestWeekly, kLoadTestMonthly, kLoadTestFiveMinutes}) {
    SCOPED_TRACE(freq);
    OpenWithTicks(kTAObjStock, freq);
    const std::vector<KBar> market = MarketBars(kTAObjStock, freq, key.GetAttr().GetDecimalPt());
    ASSERT_GT(market.size(), 40U);
    ASSERT_EQ(obj.LoadHistory(&colors, &key, kLoadTestAllBars, TRUE), 1);
    EXPECT_EQ(obj.m_histCount, static_cast<int>(market.size()));
    // 40 slots, 30 shown bars and 8 lead bars: 48 records, of which 0 to 37 hold data. The slots
    // cover 8 to 47, and the last shown bar is 8 + 30 - 1 = 37.
    const BarWindowNumbers numbers{40, 30, 8, 0, 0};
    ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
    const KBar* window = WindowBars(obj);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(obj.GetMainDataSet()->GetCapacity(), numbers.RecordCount());
    // The bars before today's: the market's newest ones, in order.
    const int history = obj.m_rtWindowStart >= 0 ? obj.m_rtWindowStart : numbers.DataCount();
    ASSERT_GT(history, 0);
    // Finds the window's last history bar in the market's list by date and time. Both are needed,
    // since minute bars of one day share the date.
    const auto last = std::find_if(market.begin(), market.end(),
                                   [&](const KBar& b) { return b.date == window[history - 1].date && b.time == window[history - 1].time; });
    ASSERT_NE(last, market.end());
    // Accepts the newest market bar or the one before it. The newest one may belong to the period
    // that today's bar is merged into and then lies outside the history part.
    EXPECT_GE(last - market.begin(), static_cast<long>(market.size()) - 2) << "the window ends with the newest bars";
    for (int i = 0; i < history; ++i) {
      // Walks back from the common last bar: i = history - 1 compares with last itself and i = 0
      // with the bar history - 1 places earlier. More than 40 market bars against at most 38 in
      // the window keep this inside the list when last is one of the two newest.
      const KBar& want = *(last - (history - 1 - i));
      EXPECT_EQ(window[i].date, want.date) << i;
      EXPECT_EQ(window[i].time, want.time) << i;
      EXPECT_EQ(window[i].open, want.open) << i;
      EXPECT_EQ(window[i].high, want.high) << i;
      EXPECT_EQ(window[i].low, want.low) << i;
      EXPECT_EQ(window[i].close, want.close) << i;
      EXPECT_EQ(window[i].volume, want.volume) << i;
    }
    // Today's bar ends the data; the display bars are the window's records and the last shown date is kept.
    EXPECT_GT(obj.GetRealtimeBarCount(), 0);
    EXPECT_GE(window[numbers.DataCount() - 1].date, market.back().date);
    // Must hold before the loop below indexes the display bars. They cover the empty slots too,
    // hence 48 and not 38.
    ASSERT_EQ(static_cast<int>(obj.m_displayBars.size()), numbers.RecordCount());
    for (int i = 0; i < numbers.DataCount(); ++i) EXPECT_EQ(obj.m_displayBars[i].close, window[i].close) << i;
    EXPECT_EQ(obj.m_lastBarDate, window[numbers.leadCount + numbers.shownCount - 1].date);
    int first = -1, lastIndex = -1;
    obj.GetWindowIndexRange(first, lastIndex);
    EXPECT_EQ(first, numbers.leadCount);
    EXPECT_EQ(lastIndex, numbers.leadCount + numbers.slotCount - 1);
  }
}

TEST_F(TAObjLoadTest, SameNumbersReapplyTheWindowOtherNumbersRedimensionIt) {
  OpenWithTicks();
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 500, TRUE), 1);
  const BarWindowNumbers numbers{100, 60, 30, 0, 0};
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  // Holding the first set keeps its address from being reused, so equal pointers below really mean
  // the same set.
  const std::shared_ptr<CHistData> first = obj.GetMainDataSet();
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  EXPECT_EQ(obj.GetMainDataSet(), first) << "the same set, re-applied";
  const BarWindowNumbers wider{120, 80, 30, 26, 10};
  // 120 slots and 30 lead bars need 150 records where the first window had 130, so the set cannot
  // be re-applied and is built anew.
  ASSERT_TRUE(obj.ResizeWindow(&key, wider));
  ASSERT_NE(obj.GetMainDataSet(), nullptr);
  EXPECT_EQ(BarWindowNumbers::Of(*obj.GetMainDataSet()), wider);
  EXPECT_EQ(obj.GetMainDataSet()->GetCapacity(), 150);
  // The new set takes the place of the old one instead of being added beside it.
  EXPECT_EQ(obj.m_dataSets.size(), 1U);
  // The back-shift slots after the last bar get the calendar days after it; the slots beyond stay empty.
  const KBar* window = WindowBars(obj);
  // 80 shown + 30 lead + 10 forward bars put the data at 0 to 119. The 26 back-shift slots count
  // from the last shown bar, not from the end of the data: 30 + 80 + 26 = 136, so 135 is the last
  // dated record and 136 is empty.
  const int data = wider.DataCount();
  EXPECT_GT(window[data].date, window[data - 1].date);
  EXPECT_GT(window[135].date, window[134].date);
  EXPECT_EQ(window[136].date, 0);
  EXPECT_FALSE(obj.PrepareWindow(nullptr, numbers, 0, TRUE));
  // 130 is the record count of the first window, while these numbers need 150.
  EXPECT_FALSE(obj.ApplyWindow(130, wider, &key)) << "numbers that would change the set's record count";
}

// The re-dimensioned window keeps its last bar; a scroll count pages the window by whole bars and back again.
TEST_F(TAObjLoadTest, ResizingKeepsTheLastBarAndScrollingPagesByBars) {
  OpenWithTicks();
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 500, TRUE), 1);
  const BarWindowNumbers numbers{100, 60, 30, 0, 0};
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  // Fetches the set on each call, because resizing replaces it. The last filled record is the last
  // real bar; the capacity would include empty slots.
  const auto lastDate = [&] {
    const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
    return static_cast<const KBar*>(main->GetDataArray())[main->GetFilledCount() - 1].date;
  };
  const int newest = lastDate();
  CLibArray<KBar> history;
  const int n = key.GetNewKData(kTAObjDaily, -1, 0, 0, 0, 1, 0, history);
  // Leaves room for paging back with a full window of 30 lead and 60 shown bars, and later 80.
  ASSERT_GT(n, 200);
  // The history ends before today; today's bar follows it.
  ASSERT_GT(newest, history[static_cast<size_t>(n - 1)].date);
  // Counts from the end of the history: 1 is its newest bar, the one right before today's.
  const auto historyBack = [&](int bars) { return history[static_cast<size_t>(n - bars)].date; };

  // Scroll counts are relative to where the window stands. Today's bar is position 0, so five bars
  // back ends on the fifth newest history bar, three more on the eighth, and three forward on the
  // fifth again.
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, -5, TRUE));
  EXPECT_EQ(lastDate(), historyBack(5));
  EXPECT_EQ(obj.m_lastBarDate, WindowBars(obj)[numbers.leadCount + numbers.shownCount - 1].date);
  ASSERT_TRUE(obj.ScrollWindow(&key, numbers, -3));
  EXPECT_EQ(lastDate(), historyBack(8));
  ASSERT_TRUE(obj.ScrollWindow(&key, numbers, 3));
  EXPECT_EQ(lastDate(), historyBack(5));
  const BarWindowNumbers wider{120, 80, 30, 0, 0};
  ASSERT_TRUE(obj.ResizeWindow(&key, wider));
  EXPECT_EQ(lastDate(), historyBack(5)) << "grown around the same last bar";
  EXPECT_EQ(obj.GetMainDataSet()->GetCapacity(), wider.RecordCount());
  // Undoes the five bars still scrolled back, which brings the window to today's bar again.
  ASSERT_TRUE(obj.PrepareWindow(&key, wider, 5, TRUE));
  EXPECT_EQ(lastDate(), newest) << "paged forward to today's bar";
}

TEST_F(TAObjLoadTest, LoadingNeedsAKeyAndABarCount) {
  OpenWithTicks();
  EXPECT_EQ(obj.LoadHistory(&colors, nullptr, 100, TRUE), 0);
  EXPECT_EQ(obj.LoadHistory(&colors, &key, 0, TRUE), 0);
  EXPECT_EQ(obj.m_histCount, 0);
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 100, TRUE), 1);
  // The requested count is not an upper limit: asking for 100 bars can load more.
  EXPECT_GT(obj.m_histCount, 100);
  EXPECT_EQ(obj.GetLotSize(), key.GetDBLotSize(kTAObjDaily));
  // Today's bar lies beyond the history (which ends before today).
  EXPECT_EQ(obj.GetRealtimeBarCount(), 1);
  EXPECT_EQ(obj.GetBarCount(), obj.m_histCount + 1);
}

TEST_F(TAObjLoadTest, DisplayBarsRepairAndNoVolumeFlag) {
  Open();
  KBar bars[3];
  for (int i = 0; i < 3; ++i) {
    bars[i].date = 20240102 + i;
    bars[i].open = bars[i].high = bars[i].low = bars[i].close = 1000 + i;
  }
  // Damages the last bar: no close, and a high of 900 below its open and low of 1002. The repaired
  // close is 1002 and not the 1001 of the bar before, and the high is raised to cover it.
  bars[2].close = 0;
  bars[2].high = 900;
  ASSERT_TRUE(obj.SetDisplayBars(bars, 3, &key));
  EXPECT_EQ(obj.m_displayBars[2].close, 1002);
  EXPECT_GE(obj.m_displayBars[2].high, 1002);
  EXPECT_FALSE(obj.HasVolume()) << "every bar dated, none traded";
  // Room for at least 500 bars is reserved even for three.
  EXPECT_GE(obj.m_displayBars.capacity(), 500U);
  // Volume in a single bar is enough to give the chart volume again.
  bars[1].volume = 3;
  ASSERT_TRUE(obj.SetDisplayBars(bars, 3, &key));
  EXPECT_TRUE(obj.HasVolume());
  EXPECT_FALSE(obj.SetDisplayBars(bars, 0, &key));
  EXPECT_FALSE(obj.SetDisplayBars(bars, 3, nullptr));
}

TEST_F(TAObjLoadTest, BarEndTimeOfMinutesTheLibraryBuilds) {
  Open();
  modeData.SetFreq(kLoadTestThreeMinutes);
  // Times are written as HHMMSS. A three-minute bar starting at 09:00:00 ends one second before
  // the next one begins, at 09:02:59.
  EXPECT_EQ(obj.ToBarEndTime(&key, 20240103, 90000), std::make_pair(20240103, 90259));
  modeData.SetFreq(kLoadTestFiveMinutes);
  EXPECT_EQ(obj.ToBarEndTime(&key, 20240103, 90500), std::make_pair(20240103, 90500)) << "served by the service";
  EXPECT_EQ(obj.ToBarEndTime(nullptr, 20240103, 90000), std::make_pair(20240103, 90000));
  // 3 January 2024 is a Wednesday. The week ends on its Saturday, the 6th, and the month on its
  // last calendar day.
  EXPECT_EQ(CTAObj::GetPeriodEndDate(kLoadTestWeekly, 20240103), 20240106);
  EXPECT_EQ(CTAObj::GetPeriodEndDate(kLoadTestMonthly, 20240103), 20240131);
}

TEST_F(TAObjLoadTest, FullHistoryHoldsEveryBarAndReloadsOnlyWhenTheLibrarysMoved) {
  Open();
  ASSERT_TRUE(obj.LoadFullHistory(&key, kTAObjDaily));
  EXPECT_EQ(obj.m_fullHistoryCount, key.GetHistDataCount(kTAObjDaily));
  // Remembers the address of the loaded bars; an unchanged address after a refresh means nothing
  // was reloaded.
  const KBar* first = obj.m_fullHistory.get();
  ASSERT_TRUE(obj.RefreshFullHistory(&key, kTAObjDaily));
  EXPECT_EQ(obj.m_fullHistory.get(), first) << "unchanged bars are not reloaded";
  // Makes the held first bar differ from the library's, which is how a history that has moved
  // looks to RefreshFullHistory.
  obj.m_fullHistory[0].date -= 1;
  ASSERT_TRUE(obj.RefreshFullHistory(&key, kTAObjDaily));
  EXPECT_NE(obj.m_fullHistory.get(), first);
  EXPECT_FALSE(obj.LoadFullHistory(nullptr, kTAObjDaily));
}

// A window of five day bars 2 to 6 January with three empty slots after them.
class TAObjCursorTest : public testing::Test {
 protected:
  void SetUp() override {
    KBar bars[5];
    for (int i = 0; i < 5; ++i) bars[i].date = bars[i].tradingDate = 20240102 + i;
    // Eight slots with five shown bars and no lead: records 0 to 4 hold data and 5 to 7 are empty.
    ASSERT_TRUE(obj.StoreDataSet(nullptr, 0, "", bars, 5, kHistKindBar, {8, 5, 0, 0, 0}));
    // Set by hand, because the bars are stored directly and no history load has counted them.
    obj.m_barCount = 5;
  }
  int CursorDate(int cursor, int firstVisible, int fallback, BOOL moveToLast) {
    obj.m_cursorIndex = cursor;
    // A start value that is not a date: if -1 comes back, GetCursorDate left the output untouched.
    int date = -1;
    obj.GetCursorDate(nullptr, firstVisible, fallback, date, moveToLast);
    return date;
  }
  CTAObj obj;
};

TEST_F(TAObjCursorTest, CursorDateOfTheBarOrOfTheLatestDay) {
  struct Row {
    const char* what;
    int cursor, firstVisible, fallback, histEnd;
    BOOL moveToLast;
    int expected;
  };
  // A cursor before the newest bar gives that bar's date: index 2 is 4 January. On the newest bar,
  // with the latest bars in view, the fallback comes first, then the history's end, then the bar's
  // own date; 19700101 counts as no fallback. In the second row the view starts at 0, so the
  // newest bar's own date is given despite the fallback.
  const Row kRows[] = {
      {"a bar before the newest", 2, 4, 20240110, 0, FALSE, 20240104},
      {"moved to the newest, older bars visible", 0, 0, 20240110, 0, TRUE, 20240106},
      {"the newest with the latest bars shown", 4, 4, 20240110, 20240105, FALSE, 20240110},
      {"no acknowledge date: the history's end", 4, 4, 19700101, 20240105, FALSE, 20240105},
      {"nothing else: the bar's own date", 4, 4, 0, 0, FALSE, 20240106},
  };
  for (const Row& r : kRows) {
    obj.m_histEndDate = r.histEnd;
    EXPECT_EQ(CursorDate(r.cursor, r.firstVisible, r.fallback, r.moveToLast), r.expected) << r.what;
  }
  CTAObj empty;
  int date = -1;
  empty.GetCursorDate(nullptr, 0, 20240301, date, TRUE);
  EXPECT_EQ(date, 20240301) << "no bars: a positive fallback";
  date = -1;
  empty.GetCursorDate(nullptr, 0, 0, date, TRUE);
  // Without bars and without a positive fallback the output keeps its start value.
  EXPECT_EQ(date, -1);
}

TEST_F(TAObjCursorTest, DaysFromTheCursorBar) {
  // Fixes local time at eight hours ahead of UTC without daylight saving, so the day differences
  // do not depend on the machine's zone.
  const PinnedTimeZone zone("CST-8");
  struct Row {
    const char* what;
    int cursor, freq, histEnd, expected;
  };
  // Counted up to 10 January. Daily at index 2 starts from the bar before, 3 January: 7 days.
  // Index 0 has no bar before it, so it takes 2 January, 8 days, plus one. Index 6 lies past the
  // five bars and leaves -1. Intraday at index 3 is 5 January: it gets 6 when that is the
  // history's last day, otherwise 1.
  const Row kRows[] = {
      {"daily: from the bar before", 2, 8, 0, 7},
      {"daily, first bar: from its own date plus one", 0, 8, 0, 9},
      {"an empty slot is not within the bars", 6, 8, 0, -1},
      {"intraday, the history's last day", 3, 3, 20240105, 6},
      {"intraday, another day", 3, 3, 20240109, 1},
  };
  for (const Row& r : kRows) {
    obj.m_cursorIndex = r.cursor;
    obj.m_histEndDate = r.histEnd;
    int days = -1;
    obj.GetDaysFromCursorBar(20240110, r.freq, days);
    EXPECT_EQ(days, r.expected) << r.what;
  }
  CTAObj empty;
  int days = -1;
  empty.GetDaysFromCursorBar(20240110, 8, days);
  // A chart without bars answers 1, unlike the empty slot above, which leaves the output alone.
  EXPECT_EQ(days, 1);
}

// A tick chart's window holds the day's ticks as one-price bars, in order.
TEST_F(TAObjLoadTest, TickWindowHoldsTheDaysTicks) {
  OpenWithTicks(kTAObjStock, kLoadTestTick);
  const int ticks = key.GetTickCurrentIndex(kLoadTestTick);
  // More ticks than the window's ten bars, so the tick numbers computed below do not go negative.
  ASSERT_GT(ticks, 10);
  ASSERT_EQ(obj.LoadHistory(&colors, &key, ticks, TRUE), 1);
  EXPECT_EQ(obj.m_histCount, ticks);
  const BarWindowNumbers numbers{10, 10, 0, 0, 0};
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  const KBar* window = WindowBars(obj);
  for (int i = 0; i < numbers.DataCount(); ++i) {
    // The window ends with the newest tick: with 250 ticks and ten bars, record 0 is tick 240 and
    // record 9 is tick 249.
    const int tick = ticks - numbers.DataCount() + i;
    EXPECT_EQ(window[i].close, key.GetTickField(kLoadTestTick, tick, 48)) << i;
    EXPECT_EQ(window[i].open, window[i].close) << i;
    EXPECT_EQ(window[i].high, window[i].close) << i;
    EXPECT_EQ(window[i].sequence, tick) << i;
    EXPECT_EQ(obj.GetBarIntradayKey(&key, window, i), tick) << "a tick bar's key is its sequence";
  }
}

}  // namespace

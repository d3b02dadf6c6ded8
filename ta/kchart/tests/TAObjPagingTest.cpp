// The chart object's paging rules on their own: where an anchor lies among today's bars and which of them a
// page takes, the shift of a bar array, whether two dates share a bar, and the period end a new quarter bar gets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

// Besides stamping the four fixture bars, this day is what the opened chart's key has to report as
// its trading date in the period-end test. The quarter ends expected there hold only while it lies
// in the last quarter of 2026.
constexpr int kPageTestDay = 20261216;
constexpr int kPageTestWeekly = 9;
constexpr int kPageTestMonthly = 10;
constexpr int kPageTestQuarterly = 14;
constexpr int kPageTestThreeMinutes = 18;

// Today's bars of a three-minute chart the library builds itself, stamped by their start.
class TAObjRtPositionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Times are HHMMSS numbers, so three minutes is 300 except across the hour: 105700 is followed
    // by 110000. A stamp marks a bar's start, which is why 105959 still belongs to the bar at
    // index 2.
    const int times[] = {105100, 105400, 105700, 110000};
    obj.m_rtBars = std::shared_ptr<KBar[]>(new KBar[4]());
    for (int i = 0; i < 4; ++i) {
      // Sequence equals the index and close is 1000 plus the index, so a test can tell from a
      // close alone which bar it was given.
      KBar& b = obj.m_rtBars[static_cast<size_t>(i)];
      b.date = b.tradingDate = kPageTestDay;
      b.time = times[i];
      b.sequence = i;
      b.close = 1000 + i;
    }
    obj.m_rtCapacity = obj.m_rtCount = 4;
  }
  CTAObj obj;
};

TEST_F(TAObjRtPositionTest, AnchorPositionAmongTodaysBars) {
  // A date of -1 asks for the newest bar and a sequence of -1 leaves the sequence out of the
  // comparison. An index of -1 means that no bar lies at or before the anchor.
  struct Row {
    const char* what;
    int date, time, sequence;
    int index, kind;
  };
  // With time 105400 and sequence 7, bar 1 has the right time but sequence 1, so the search steps
  // back to index 0 and reports a match before the anchor, not an exact one.
  const Row kRows[] = {
      {"the newest", -1, 0, -1, 3, CTAObj::kRtMatchBefore},
      {"a bar itself", kPageTestDay, 105400, -1, 1, CTAObj::kRtMatchExact},
      {"a bar with its sequence", kPageTestDay, 105400, 1, 1, CTAObj::kRtMatchExact},
      {"another sequence: the bar before", kPageTestDay, 105400, 7, 0, CTAObj::kRtMatchBefore},
      {"the last second of a bar: that bar", kPageTestDay, 105959, -1, 2, CTAObj::kRtMatchBefore},
      {"a later day: the newest", kPageTestDay + 1, 90000, -1, 3, CTAObj::kRtMatchBefore},
      {"before the first", kPageTestDay, 100000, -1, -1, 0},
      {"an earlier day", kPageTestDay - 1, 130000, -1, -1, 0},
  };
  for (const Row& r : kRows) {
    int kind = 0;
    EXPECT_EQ(obj.FindRtBarPosition(r.date, r.time, r.sequence, kind), r.index) << r.what;
    // The kind is checked only when a bar was found; nothing is laid down for it when the index is
    // -1.
    if (r.index >= 0) { EXPECT_EQ(kind, r.kind) << r.what; }
  }
}

TEST_F(TAObjRtPositionTest, PagesOfTodaysBars) {
  struct Row {
    const char* what;
    int time, count;
    BOOL backward, inclusive;
    int expectedKind;
    std::vector<int> closes;
  };
  // An anchor at 105700 is index 2: going back two bars gives 1 and 2 with it, 0 and 1 without it.
  // Backward pages still come out oldest first, and a count of 9 is cut to the bars there are. The
  // found match must be of the expected kind or the page is empty, except that an anchor before
  // the first bar gives a forward page everything from index 0.
  const Row kRows[] = {
      {"back, with the anchor", 105700, 2, TRUE, TRUE, CTAObj::kRtMatchExact, {1001, 1002}},
      {"back, without it", 105700, 2, TRUE, FALSE, CTAObj::kRtMatchExact, {1000, 1001}},
      {"back, more than there are", 105400, 9, TRUE, TRUE, CTAObj::kRtMatchExact, {1000, 1001}},
      {"forward, with the anchor", 105400, 9, FALSE, TRUE, CTAObj::kRtMatchExact, {1001, 1002, 1003}},
      {"forward, without it", 105400, 1, FALSE, FALSE, CTAObj::kRtMatchExact, {1002}},
      {"an hh:59 anchor finds its bar as the one before", 105959, 2, TRUE, TRUE, CTAObj::kRtMatchBefore, {1001, 1002}},
      {"a match of another kind gives nothing", 105700, 2, TRUE, TRUE, CTAObj::kRtMatchBefore, {}},
      {"forward from before the first: all", 100000, 9, FALSE, TRUE, CTAObj::kRtMatchExact, {1000, 1001, 1002, 1003}},
      {"back from before the first: none", 100000, 9, TRUE, TRUE, CTAObj::kRtMatchExact, {}},
      {"forward past the newest: none", 110000, 9, FALSE, FALSE, CTAObj::kRtMatchExact, {}},
  };
  for (const Row& r : kRows) {
    CLibArray<KBar> out;
    const int n = obj.CopyRtBars(kPageTestDay, r.time, -1, r.count, r.backward, r.inclusive, r.expectedKind, out);
    std::vector<int> closes;
    for (int i = 0; i < n; ++i) closes.push_back(out[static_cast<size_t>(i)].close);
    EXPECT_EQ(closes, r.closes) << r.what;
    // The output array is allocated only when at least one bar is copied, so an empty page leaves
    // it null.
    EXPECT_EQ(out != nullptr, n > 0) << r.what;
  }
}

TEST(TAObjShiftBarsTest, ShiftLeftClearsTheFreedRecords) {
  struct Row {
    int length, count;
    std::vector<int> closes;
  };
  // Length and count are in records: shifting 5 by 2 moves 3, 4, 5 to the front and zeroes the
  // last two. A count equal to the length clears the lot. A count above the length, or a negative
  // count or length, leaves the array untouched instead of shifting part of it.
  const Row kRows[] = {{5, 2, {3, 4, 5, 0, 0}}, {5, 5, {0, 0, 0, 0, 0}}, {5, 0, {1, 2, 3, 4, 5}},
                       {3, 4, {1, 2, 3, 4, 5}}, {5, -1, {1, 2, 3, 4, 5}}, {-1, 0, {1, 2, 3, 4, 5}}};
  for (const Row& r : kRows) {
    KBar bars[5];
    for (int i = 0; i < 5; ++i) bars[i].close = i + 1;
    CTAObj::ShiftBarsLeft(bars, r.length, r.count, sizeof(KBar));
    std::vector<int> closes;
    for (const KBar& b : bars) closes.push_back(b.close);
    EXPECT_EQ(closes, r.closes) << r.length << " " << r.count;
  }
}

TEST(TAObjSamePeriodTest, DatesInOneBar) {
  CKChartModeData modeData;
  CTAObj obj;
  obj.SetModeData(&modeData);
  struct Row {
    const char* what;
    int freq, a, b;
    BOOL loose;
    int histEnd;
    bool same;
  };
  // Dates 0 and 19700101 both stand for no date and do not split a bar. Weeks run from Sunday,
  // here 20261213, to Saturday. The loose comparison lets December 2025 match December 2026, and
  // joins two different days when the history end, 20261215, is not before either. On a minute
  // chart even equal dates are not the same bar.
  const Row kRows[] = {
      {"a missing date", kTAObjDaily, 0, 20261216, FALSE, 0, true},
      {"no date", kTAObjDaily, 19700101, 20261216, FALSE, 0, true},
      {"two days", kTAObjDaily, 20261215, 20261216, FALSE, 0, false},
      {"two days the history covers, loosely", kTAObjDaily, 20261215, 20261214, TRUE, 20261215, true},
      {"Sunday to Saturday", kPageTestWeekly, 20261213, 20261219, FALSE, 0, true},
      {"Saturday and the next Sunday", kPageTestWeekly, 20261212, 20261213, FALSE, 0, false},
      {"one month", kPageTestMonthly, 20261201, 20261231, FALSE, 0, true},
      {"two months", kPageTestMonthly, 20261130, 20261201, FALSE, 0, false},
      {"the same month of two years, loosely", kPageTestMonthly, 20251216, 20261201, TRUE, 0, true},
      {"the same month of two years", kPageTestMonthly, 20251216, 20261201, FALSE, 0, false},
      {"minutes never", kPageTestThreeMinutes, 20261216, 20261216, FALSE, 0, false},
  };
  for (const Row& r : kRows) {
    modeData.SetFreq(r.freq);
    // The history end is set for each row, zero included, so that the loose daily row's date does
    // not carry over into the rows after it.
    obj.SetHistEndDate(r.histEnd);
    EXPECT_EQ(obj.IsSamePeriod(nullptr, r.a, r.b, r.loose), r.same) << r.what;
  }
}

class TAObjPeriodEndTest : public TAObjFixture<> {};

// A new quarter bar takes the library's newest quarter's date when it is older, and the next quarter's end
// month when it has that date while the history does not reach today (the running quarter is today's).
TEST_F(TAObjPeriodEndTest, NewQuarterBarsDate) {
  Open(kTAObjStock, kPageTestQuarterly);
  ASSERT_EQ(key.GetTradingDate(), kPageTestDay);
  // The step to the next quarter depends on the history stopping short of today, so this is
  // checked before the rows rely on it.
  ASSERT_FALSE(obj.IsHistoryUpToDate(&key));
  struct Row {
    int date, expected;
  };
  // The third row is already later than the newest quarter's end, 20261231, and keeps its date.
  const Row kRows[] = {{20261231, 20270331}, {20261001, 20261231}, {20270115, 20270115}};
  for (const Row& r : kRows) {
    KBar bar;
    bar.date = r.date;
    obj.SetPeriodEndDate(&key, bar);
    EXPECT_EQ(bar.date, r.expected) << r.date;
    EXPECT_EQ(bar.tradingDate, r.expected) << r.date;
  }
  // Only the frequency changes on the same open chart. As a quarter bar, 20261216 would be older
  // than 20261231 and be moved; as a month bar it stays.
  modeData.SetFreq(kPageTestMonthly);
  KBar month;
  month.date = 20261216;
  obj.SetPeriodEndDate(&key, month);
  EXPECT_EQ(month.date, 20261216) << "only quarters, half-years and years";
}

}  // namespace
